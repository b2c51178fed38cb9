#pragma once
// The text rules of an input field, on UTF-8 strings with byte positions that always sit on a
// character boundary. A "character" here is a code point with the combining marks after it, so
// a letter typed as a base and a separate tone mark is deleted and stepped over as one.
#include <string>
#include <string_view>

namespace engine::ui {

enum class ContentType {
    Standard,       // any printable text
    IntegerNumber,  // digits, with one leading minus
    DecimalNumber,  // digits and one '.', with one leading minus
};

namespace TextEditing {

// The start of the character before / after the one at `pos` (0 and size() at the ends).
size_t PreviousBoundary(std::string_view text, size_t pos);
size_t NextBoundary(std::string_view text, size_t pos);

// Code points in the text / byte position of the first `count` code points.
size_t Length(std::string_view text);
size_t BytesOf(std::string_view text, size_t codePoints);

// Whether `codePoint` may go in at byte `pos` of `text` under the content type (control
// characters never may).
bool Accepts(ContentType type, std::string_view text, size_t pos, char32_t codePoint);

// Inserts what `type` accepts of `typed` at `pos`, up to `limit` code points in all (0: no
// limit). Returns the byte position after the inserted text. Malformed bytes are dropped.
size_t Insert(std::string& text, size_t pos, std::string_view typed, ContentType type,
              size_t limit);

}  // namespace TextEditing
}  // namespace engine::ui
