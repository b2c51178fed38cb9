/*
 * Wraps one SDL_ttf font handle, which the object owns and closes, to measure and draw UTF-8 text.
 * Failures inside SDL_ttf come back as width 0 or no image, without a log line.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "engine/render/SdlImageBridge.h"

namespace engine {

Font::Font(TTF_Font* native, int pixelSize, bool bold)
    : native_(native), pixelSize_(pixelSize), bold_(bold) {}

Font::~Font() {
    TTF_CloseFont(native_);
}

int Font::Ascent() const {
    return TTF_FontAscent(native_);
}
int Font::Descent() const {
    // SDL_ttf gives the descent as a negative offset from the baseline.
    return std::abs(TTF_FontDescent(native_));
}
int Font::LineSkip() const {
    return TTF_FontLineSkip(native_);
}

int Font::Measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // A string_view need not end in a zero byte, which the C call needs, hence the copy.
    const std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(native_, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool Font::HasGlyph(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(native_, Uint32(codePoint)) != 0;
}

std::optional<Image> Font::Render(std::string_view utf8, Color color) const {
    if (utf8.empty()) return std::nullopt;
    const std::string text(utf8);
    const SDL_Color fg{Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                       Color::ToByte(color.a)};
    render_detail::SurfacePtr surface(TTF_RenderUTF8_Blended(native_, text.c_str(), fg));
    if (!surface) return std::nullopt;
    return render_detail::ImageFromSurface(surface.get());
}

}  // namespace engine
