#pragma once
// Text broken into lines and runs, measured with the real fonts at the output's resolution.
//
// Fonts are opened at logical size times the pixel scale, so every position here is in output
// pixels (Size() and Place() give logical pixels). Wrapping breaks at spaces and at explicit
// "\n"; a word wider than the box is broken between characters (UTF-8 aware). Spaces where a
// line wraps are dropped. The box's width limits lines when wrapping, cutting or shrinking, its
// height only when cutting (TextOverflow) or shrinking (TextFit); 0 means no limit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/TextSettings.h"

namespace engine {

class FontLibrary;

struct TextRun {
    std::string text;
    Font* font = nullptr;
    Color color;
    float x = 0;      // pixels from the line's start
    float width = 0;  // pixels
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;   // pixels
    float top = 0;     // pixels from the block's top
    float ascent = 0;  // pixels from the line's top to its baseline
    float height = 0;  // the fonts' line advance, pixels
};

class TextLayout {
public:
    static TextLayout Build(FontLibrary& fonts, std::string_view text, const TextSettings& settings,
                            Vec2 box, float pixelScale);
    // The part of `box` that changes the layout under these settings (the rest set to 0).
    static Vec2 EffectiveBox(const TextSettings& settings, Vec2 box);

    const std::vector<TextLine>& Lines() const { return lines_; }
    size_t LineCount() const { return lines_.size(); }
    bool Empty() const { return lines_.empty(); }
    // Lines or characters were cut to fit the box.
    bool Truncated() const { return truncated_; }
    // The label's font size the lines were laid out at (below the set size when TextFit::Shrink
    // made it smaller), logical pixels.
    float FontSize() const { return fontSize_; }
    // The text as drawn, tags gone, lines joined by "\n" (what a cut kept, with its "…").
    std::string Shown() const;
    float PixelScale() const { return pixelScale_; }
    // The block of lines: widest line by the lines' total height.
    Vec2 PixelSize() const { return pixelSize_; }
    Vec2 Size() const { return pixelSize_ / pixelScale_; }
    // A line's start inside the block, by the horizontal alignment (whole pixels).
    float LineOffset(const TextLine& line) const;
    // Where the block sits in `box` (logical pixels) by the alignment, on whole output pixels.
    Rect Place(const Rect& box) const;
    // The block's pixels: every run in its colour, over transparent.
    Image Rasterize() const;

private:
    // One layout with every size multiplied by `sizeFactor`; `box` is already effective.
    static TextLayout BuildAt(FontLibrary& fonts, std::string_view text,
                              const TextSettings& settings, Vec2 box, float pixelScale,
                              float sizeFactor);
    // Nothing cut, no word broken, and the block within `box` (0: no limit).
    bool Fits(Vec2 box) const;

    std::vector<TextLine> lines_;
    Vec2 pixelSize_;
    float pixelScale_ = 1;
    bool truncated_ = false;
    bool brokeWord_ = false;
    float fontSize_ = 0;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
};

}  // namespace engine
