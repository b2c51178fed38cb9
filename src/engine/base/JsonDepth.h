#pragma once
// A guard for JSON from outside the program. nlohmann's parser takes any depth, but copying,
// comparing and printing a value recurse once a level, so a document nested some hundred
// thousand levels deep (a hostile reply, a damaged file) parses and then overflows the stack.
// Readers of outside JSON refuse such text before parsing it.
#include <string_view>

namespace engine {

class JsonDepth {
public:
    // Far deeper than any record the game reads.
    static constexpr int kMax = 64;

    // True when no array or object in `text` sits deeper than `max` levels. Brackets inside
    // strings do not count; the text need not be valid JSON. Linear, allocates nothing.
    static bool Within(std::string_view text, int max = kMax);
};

}  // namespace engine
