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

// How a text that does not fit its box is made smaller before anything is cut.
enum class TextFit {
    None,    // always drawn at fontSize
    Shrink,  // the sizes step down, a whole output pixel at a time, to minFontSize until the text
             // fits the box's width and height with no word broken; what still does not fit at
             // the minimum is cut as `overflow` says (Ellipsis: "…")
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
    TextFit fit = TextFit::None;
    // The smallest size Shrink goes down to; <size> tags shrink in proportion.
    float minFontSize = 10;

    bool operator==(const TextSettings&) const = default;
};

}  // namespace engine
