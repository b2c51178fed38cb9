#pragma once
// UTF-8 helpers for text layout. Malformed bytes decode as U+FFFD, one byte at a time, so damaged
// text shows replacement marks instead of derailing layout.
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `pos`; advances `pos` past it.
char32_t Next(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t codePoint);
// The text with every malformed sequence replaced.
std::string Sanitize(std::string_view text);
// Upper case for ASCII, Latin-1, Latin Extended-A and the Vietnamese letters (ơ, ư and the
// toned vowels of Latin Extended Additional); other characters unchanged.
char32_t ToUpper(char32_t codePoint);
std::string ToUpper(std::string_view text);
// Byte length of the first `count` code points (or all of them).
size_t PrefixBytes(std::string_view text, size_t count);
size_t Length(std::string_view text);

}  // namespace engine::utf8
