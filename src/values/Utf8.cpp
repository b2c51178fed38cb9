/*
 * Checks and repairs UTF-8 with one shared scanner, which reports either a good sequence's length
 * or how many bytes to skip. Validation stops at the first bad sequence; repair goes on past it
 * and copies the good parts.
 */
#include "values/Utf8.h"

#include <cstddef>

namespace Dravikon {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at `pos`, or 0 with `bad` set to the length of the
// maximal ill-formed prefix there (at least 1).
std::size_t SequenceAt(std::string_view s, std::size_t pos, std::size_t& bad) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(pos);
    bad = 1;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall through to the final branch with
    // stray continuation bytes and leads above F4, each skipped as one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Narrowing the second byte's range rules out overlong three-byte forms.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= s.size()) return 0;
        unsigned char next = byte(pos + i);
        unsigned char min = i == 1 ? low : 0x80;
        unsigned char max = i == 1 ? high : 0xBF;
        if (next < min || next > max) return 0;
        // Counts the bytes accepted so far: E2 82 41 fails at 41 with bad at 2, so repair writes
        // one replacement and resumes at 41.
        bad = i + 1;
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t bad = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t length = SequenceAt(bytes, pos, bad);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

std::string RepairUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    std::size_t bad = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t length = SequenceAt(bytes, pos, bad);
        if (length == 0) {
            out += kReplacement;
            pos += bad;
        } else {
            out.append(bytes.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

}  // namespace Dravikon
