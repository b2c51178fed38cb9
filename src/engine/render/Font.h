#pragma once
// One TrueType face at one pixel size (SDL_ttf). Sizes are output pixels: the layout asks for
// logical size times pixel scale. Made and owned by a FontLibrary.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    Font(TTF_Font* native, int pixelSize, bool bold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return pixelSize_; }
    bool Bold() const { return bold_; }
    // Pixels above the baseline, below it (positive), and the recommended line advance.
    int Ascent() const;
    int Descent() const;
    int LineSkip() const;
    // Width in pixels of the rendered text (0 for empty text).
    int Measure(std::string_view utf8) const;
    bool HasGlyph(char32_t codePoint) const;
    // The text in `color`, anti-aliased, as tall as the font (baseline at Ascent()).
    std::optional<Image> Render(std::string_view utf8, Color color) const;

private:
    TTF_Font* native_;
    int pixelSize_;
    bool bold_;
};

}  // namespace engine
