/*
 * Both functions test single bytes against explicit ASCII ranges, so the locale has no say and a
 * byte of a non-ASCII letter counts as outside them.
 */
#include "farm/board/BoardPaths.h"

namespace BoardPaths {

std::string SeasonPicturePath(std::string_view season) {
    if (season.empty()) return "";
    for (char c : season) {
        bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
        if (!safe) return "";
    }
    return "season/New_" + std::string(season);
}

std::string EncodeSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // The high four bits give the first digit, the low four the second: "/" is 0x2F and
            // becomes %2F.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace BoardPaths
