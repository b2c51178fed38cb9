/*
 * Measures bracket nesting in one pass, without parsing.
 */
#include "engine/base/JsonDepth.h"

namespace engine {

bool JsonDepth::Within(std::string_view text, int max) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so \" does not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With max 2, "[[[" fails at its third bracket.
            if (++depth > max) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored.
            --depth;
        }
    }
    return true;
}

}  // namespace engine
