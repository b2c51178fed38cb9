#pragma once
// Rich-text tags of labels: <color=#rrggbb>, <color=#rrggbbaa>, <color=red> (also quoted),
// <b>, <size=N> (logical pixels), each closed by </color>, </b>, </size>, and nested.
// Anything else that looks like a tag (unknown names, bad values) is shown as text; a close
// tag with nothing open is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // unset: the label's colour
    bool bold = false;
    std::optional<float> size;  // unset: the label's font size

    bool operator==(const TextSpan&) const = default;
};

class RichText {
public:
    // Spans in reading order; adjacent text in the same style is merged.
    static std::vector<TextSpan> Parse(std::string_view text);
    // aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray, lightblue, lime,
    // magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow.
    static std::optional<Color> NamedColor(std::string_view name);
    // The text with every recognised tag removed.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
