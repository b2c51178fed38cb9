#pragma once
// How a text label lays out and looks. Sizes are logical pixels.
#include "engine/math/Color.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What happens to text that does not fit its box (with wrapping, only lines past the box's
// height; without, also lines wider than the box).
enum class TextOverflow {
    Overflow,  // drawn past the box
    Truncate,  // cut off: whole lines dropped, too-wide lines cut between characters
    Ellipsis,  // cut off, and the last kept line ends in "…"
};

struct TextSettings {
    float fontSize = 24;
    // The colour of text outside colour tags. Its alpha is applied when drawing, so fading a
    // label does not rasterise it again.
    Color color = Color::Black();
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;  // multiplies the font's line advance
    bool richText = true;   // <color>, <b> and <size> tags
    bool upperCase = false;

    bool operator==(const TextSettings&) const = default;
};

}  // namespace engine
