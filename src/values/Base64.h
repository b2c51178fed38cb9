#pragma once
// Standard Base64 with "=" padding and no line breaks. Decoding is strict: anything but the
// canonical encoding (white space, a missing or misplaced "=", stray bits in the last
// character) is rejected, so a damaged record never decodes to something else.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dravikon {

constexpr std::size_t Base64EncodedSize(std::size_t byteCount) {
    return (byteCount + 2) / 3 * 4;
}
constexpr std::size_t Base64DecodedMaxSize(std::size_t textSize) {
    return textSize / 4 * 3;
}

std::string Base64Encode(std::span<const unsigned char> bytes);
// The same into `out`, reusing its buffer.
void Base64EncodeInto(std::span<const unsigned char> bytes, std::string& out);

// Writes at most Base64DecodedMaxSize(text.size()) bytes to out; returns how many, or nothing
// when the text is not canonical Base64.
std::optional<std::size_t> Base64Decode(std::string_view text, unsigned char* out);

std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text);

}  // namespace Dravikon
