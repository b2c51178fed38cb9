/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time through a
 * 24-bit group. Encoding reads the alphabet directly and decoding uses a reverse table built from
 * it at compile time, so the two cannot disagree. Both directions treat the last, possibly padded
 * group apart from the full ones.
 */
#include "values/Base64.h"

#include <array>
#include <cstdint>

namespace Dravikon {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Valid table values are 0 to 63 and leave the top bit clear, so OR-ing several lookups and
// testing 0x80 finds a bad character among them. "=" is not in the alphabet and counts as bad
// wherever it is looked up.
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
    std::string text;
    Base64EncodeInto(bytes, text);
    return text;
}

// `bytes` must not point into `text`: the resize may move the buffer before the bytes are read.
void Base64EncodeInto(std::span<const unsigned char> bytes, std::string& text) {
    text.resize(Base64EncodedSize(bytes.size()));
    std::size_t in = 0;
    std::size_t out = 0;
    for (; in + 3 <= bytes.size(); in += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46 and gives "TWFu".
        std::uint32_t group = (bytes[in] << 16) | (bytes[in + 1] << 8) | bytes[in + 2];
        text[out++] = kAlphabet[(group >> 18) & 63];
        text[out++] = kAlphabet[(group >> 12) & 63];
        text[out++] = kAlphabet[(group >> 6) & 63];
        text[out++] = kAlphabet[group & 63];
    }
    std::size_t rest = bytes.size() - in;
    if (rest > 0) {
        // Missing bytes count as zero bits: "M" gives "TQ==" and "Ma" gives "TWE=".
        std::uint32_t group = bytes[in] << 16;
        if (rest == 2) group |= bytes[in + 1] << 8;
        text[out++] = kAlphabet[(group >> 18) & 63];
        text[out++] = kAlphabet[(group >> 12) & 63];
        text[out++] = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text[out] = '=';
    }
}

// A rejected text may already have written its earlier groups to `out`, so the buffer counts only
// when a size is returned.
std::optional<std::size_t> Base64Decode(std::string_view text, unsigned char* out) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return 0;
    auto sextet = [&](std::size_t i) -> std::uint32_t {
        return kDecode[static_cast<unsigned char>(text[i])];
    };
    // Every quad but the last has no padding: four table lookups, one validity test.
    std::size_t lastQuad = text.size() - 4;
    std::size_t written = 0;
    for (std::size_t i = 0; i < lastQuad; i += 4) {
        std::uint32_t a = sextet(i), b = sextet(i + 1), c = sextet(i + 2), d = sextet(i + 3);
        if (((a | b | c | d) & 0x80) != 0) return std::nullopt;
        std::uint32_t group = (a << 18) | (b << 12) | (c << 6) | d;
        out[written++] = static_cast<unsigned char>(group >> 16);
        out[written++] = static_cast<unsigned char>(group >> 8);
        out[written++] = static_cast<unsigned char>(group);
    }
    std::uint32_t a = sextet(lastQuad), b = sextet(lastQuad + 1);
    if (((a | b) & 0x80) != 0) return std::nullopt;
    bool thirdPadded = text[lastQuad + 2] == '=';
    bool fourthPadded = text[lastQuad + 3] == '=';
    // Padding can only run to the end: "TQ==" and "TWE=" pass, "TQ=E" does not.
    if (thirdPadded && !fourthPadded) return std::nullopt;
    std::uint32_t c = thirdPadded ? 0 : sextet(lastQuad + 2);
    std::uint32_t d = fourthPadded ? 0 : sextet(lastQuad + 3);
    if (((c | d) & 0x80) != 0) return std::nullopt;
    // The bits below the last whole byte must be zero in the canonical form.
    if (thirdPadded && (b & 0x0F) != 0) return std::nullopt;
    // "TWE=" ends in c = 4, whose low two bits are zero; "TWF=" has c = 5 and would decode to the
    // same two bytes, so it is rejected.
    if (fourthPadded && !thirdPadded && (c & 0x03) != 0) return std::nullopt;
    std::uint32_t group = (a << 18) | (b << 12) | (c << 6) | d;
    out[written++] = static_cast<unsigned char>(group >> 16);
    if (!thirdPadded) out[written++] = static_cast<unsigned char>(group >> 8);
    if (!fourthPadded) out[written++] = static_cast<unsigned char>(group);
    return written;
}

std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text) {
    // The buffer has room for a text without padding and is cut to the real size afterwards. Empty
    // text gives an empty vector, not a failure.
    std::vector<unsigned char> bytes(Base64DecodedMaxSize(text.size()));
    auto size = Base64Decode(text, bytes.data());
    if (!size) return std::nullopt;
    bytes.resize(*size);
    return bytes;
}

}  // namespace Dravikon
