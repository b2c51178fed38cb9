/*
 * Moves through and edits UTF-8 text by byte position. The boundary functions step over a letter
 * together with its combining marks, while lengths and limits count single code points, so a
 * letter with one mark uses up two of the limit. Insert decodes the typed text and puts each code
 * point through Accepts against the text as it stands by then, so earlier insertions affect later
 * ones.
 */
#include "engine/ui/input_field/TextEditing.h"

#include "engine/render/Utf8.h"

namespace engine::ui::TextEditing {
namespace {

bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The start of the code point that ends at `pos`.
size_t CodePointBefore(std::string_view text, size_t pos) {
    if (pos == 0) return 0;
    size_t start = pos - 1;
    // At most three continuation bytes belong to one code point.
    for (int i = 0; i < 3 && start > 0 && IsContinuation(text[start]); ++i)
        --start;
    return start;
}

// `pos` is a copy, so the advance made by utf8::Next does not reach the caller.
char32_t DecodeAt(std::string_view text, size_t pos) {
    return utf8::Next(text, pos);
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

size_t PreviousBoundary(std::string_view text, size_t pos) {
    pos = std::min(pos, text.size());
    if (pos == 0) return 0;
    // For an 'e' followed by the two-byte mark U+0301, `pos` 3 gives 1, the mark's start, and the
    // loop then steps back to 0.
    size_t start = CodePointBefore(text, pos);
    // Marks belong to the letter before them.
    while (start > 0 && IsCombining(DecodeAt(text, start)))
        start = CodePointBefore(text, start);
    return start;
}

size_t NextBoundary(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    utf8::Next(text, pos);
    while (pos < text.size()) {
        // Looks ahead on a copy: `pos` moves on only past a mark, so the next letter stays
        // outside.
        size_t after = pos;
        if (!IsCombining(utf8::Next(text, after))) break;
        pos = after;
    }
    return pos;
}

size_t Length(std::string_view text) {
    return utf8::Length(text);
}

size_t BytesOf(std::string_view text, size_t codePoints) {
    return utf8::PrefixBytes(text, codePoints);
}

bool Accepts(ContentType type, std::string_view text, size_t pos, char32_t c) {
    if (IsControl(c) || c == utf8::kReplacement) return false;
    if (type == ContentType::Standard) return true;
    // Nothing goes in front of a leading minus.
    if (pos == 0 && !text.empty() && text[0] == '-') return false;
    if (c >= '0' && c <= '9') return true;
    if (c == '-') return pos == 0;
    if (c == '.' && type == ContentType::DecimalNumber)
        return text.find('.') == std::string_view::npos;
    return false;
}

size_t Insert(std::string& text, size_t pos, std::string_view typed, ContentType type,
              size_t limit) {
    pos = std::min(pos, text.size());
    size_t length = Length(text);
    std::string piece;
    for (size_t i = 0; i < typed.size();) {
        char32_t c = utf8::Next(typed, i);
        if (limit > 0 && length >= limit) break;
        // The text already holds what went in before: "1.2.3" typed into an empty decimal field
        // ends as "1.23", because the second point is refused.
        if (!Accepts(type, text, pos, c)) continue;
        piece.clear();
        utf8::Append(piece, c);
        text.insert(pos, piece);
        pos += piece.size();
        ++length;
    }
    return pos;
}

}  // namespace engine::ui::TextEditing
