/*
 * Converts between text or float colour channels and bytes. FromHex accepts 3, 6 or 8 digits with
 * an optional leading # and returns nullopt for other lengths or a non-hex character.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    if (hex.size() == 3) {
        // Multiplying by 17 doubles the digit: a is 10, and 10 * 17 = 170, which is aa.
        return FromBytes(uint8_t(digits[0] * 17), uint8_t(digits[1] * 17), uint8_t(digits[2] * 17));
    }
    auto byte = [&](int i) { return uint8_t(digits[i] * 16 + digits[i + 1]); };
    return FromBytes(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255);
}

uint8_t Color::ToByte(float channel) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(channel > 0)) return 0;
    if (channel >= 1) return 255;
    // Rounds to nearest: 0.5 * 255 = 127.5 becomes 128.
    return uint8_t(std::lround(channel * 255.f));
}

}  // namespace engine
