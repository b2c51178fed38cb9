/*
 * Walks text one code point at a time. Next does the decoding and moves pos by at least one byte
 * on good and bad input alike, so the loops in Sanitize, ToUpper, PrefixBytes and Length also end
 * on damaged text. Sanitize and the string form of ToUpper pass what it returns back through
 * Append.
 */
#include "engine/render/Utf8.h"

namespace engine::utf8 {

// Needs pos < text.size(), since the lead byte is read without a check.
char32_t Next(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // pos + extra is the index of the last byte needed. For C3 A9 that is 1, below the size 2; a
    // lone C3 gives 1 >= 1 and is replaced.
    if (pos + extra >= text.size()) {  // cut short
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return kReplacement;
    }
    pos += extra + 1;
    return cp;
}

// Expects a code point up to 0x10FFFF, as Next returns. U+00E9 takes the two-byte branch: 0xC0 | 3
// is C3, and 0x80 | 0x29 is A9.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        Append(out, Next(text, pos));
    return out;
}

char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the lower case letters but has no capital.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs: upper case on the even (or, in two runs, odd) code point.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // In these runs the capital is the odd one, so 0x13A becomes 0x139. 0x138 and 0x149 lie
    // between the runs and pass through unchanged.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;  // ơ, ư
    if (c >= 0x1EA0 && c <= 0x1EF9) return (c & 1) ? c - 1 : c;
    return c;
}

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        Append(out, ToUpper(Next(text, pos)));
    return out;
}

size_t PrefixBytes(std::string_view text, size_t count) {
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < text.size(); ++n)
        Next(text, pos);
    return pos;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n)
        Next(text, pos);
    return n;
}

}  // namespace engine::utf8
