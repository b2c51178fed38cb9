#include "values/Base64.h"

#include <array>
#include <cstdint>

namespace Dravikon {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    for (std::uint8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const unsigned char> bytes) {
    std::string text(Base64EncodedSize(bytes.size()), '=');
    std::size_t in = 0;
    std::size_t out = 0;
    for (; in + 3 <= bytes.size(); in += 3) {
        std::uint32_t group = (bytes[in] << 16) | (bytes[in + 1] << 8) | bytes[in + 2];
        text[out++] = kAlphabet[(group >> 18) & 63];
        text[out++] = kAlphabet[(group >> 12) & 63];
        text[out++] = kAlphabet[(group >> 6) & 63];
        text[out++] = kAlphabet[group & 63];
    }
    std::size_t rest = bytes.size() - in;
    if (rest > 0) {
        std::uint32_t group = bytes[in] << 16;
        if (rest == 2) group |= bytes[in + 1] << 8;
        text[out++] = kAlphabet[(group >> 18) & 63];
        text[out++] = kAlphabet[(group >> 12) & 63];
        if (rest == 2) text[out] = kAlphabet[(group >> 6) & 63];
    }
    return text;
}

std::optional<std::size_t> Base64Decode(std::string_view text, unsigned char* out) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::size_t dataChars = text.size() - padding;
    std::size_t written = 0;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        std::uint8_t sextet = kDecode[static_cast<unsigned char>(text[i])];
        if (sextet == kInvalid) return std::nullopt;
        group = (group << 6) | sextet;
        if (i % 4 == 3) {
            out[written++] = static_cast<unsigned char>(group >> 16);
            out[written++] = static_cast<unsigned char>(group >> 8);
            out[written++] = static_cast<unsigned char>(group);
            group = 0;
        }
    }
    // The bits below the last whole byte must be zero in the canonical form.
    if (padding == 2) {
        if ((group & 0x0F) != 0) return std::nullopt;
        out[written++] = static_cast<unsigned char>(group >> 4);
    } else if (padding == 1) {
        if ((group & 0x03) != 0) return std::nullopt;
        out[written++] = static_cast<unsigned char>(group >> 10);
        out[written++] = static_cast<unsigned char>(group >> 2);
    }
    return written;
}

std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text) {
    std::vector<unsigned char> bytes(Base64DecodedMaxSize(text.size()));
    auto size = Base64Decode(text, bytes.data());
    if (!size) return std::nullopt;
    bytes.resize(*size);
    return bytes;
}

}  // namespace Dravikon
