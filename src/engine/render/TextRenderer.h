#pragma once
// Text labels drawn from cached textures. Each (text, settings, box, pixel scale) is laid out and
// rasterised once; drawing an unchanged label again costs one textured quad. The cache keeps the
// most recently used entries (LRU) up to its capacity.
//
// Only the parts of the box that change the layout are in the key (see
// TextLayout::EffectiveBox), and the label colour's alpha is applied at draw time, so moving,
// resizing a non-wrapping label or fading it does not rasterise again.
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextSettings.h"
#include "engine/render/Texture.h"

namespace engine {

class FontLibrary;
class Renderer;

struct RenderedText {
    TextLayout layout;
    std::shared_ptr<Texture> texture;  // null when there is nothing to show

    // Logical size of the text block.
    Vec2 Size() const { return layout.Size(); }
};

class TextRenderer {
public:
    TextRenderer(Renderer& renderer, FontLibrary& fonts, size_t capacity = 256);

    // The laid-out and rasterised text at the renderer's current pixel scale (cached).
    std::shared_ptr<const RenderedText> Get(std::string_view text, const TextSettings& settings,
                                            Vec2 box);
    // Layout only, nothing rasterised or cached: for measuring.
    TextLayout Layout(std::string_view text, const TextSettings& settings, Vec2 box) const;
    // Logical size the text wants at its full size, wrapped at `maxWidth` when wrapping (0: one
    // line per paragraph).
    Vec2 PreferredSize(std::string_view text, const TextSettings& settings,
                       float maxWidth = 0) const;

    // Draws the text aligned in `box` (logical pixels); `alpha` multiplies the label's alpha.
    void Draw(std::string_view text, const TextSettings& settings, const Rect& box,
              float alpha = 1);
    // The same with `box` in local coordinates mapped by `transform` (rotated or scaled labels).
    void Draw(std::string_view text, const TextSettings& settings, const Rect& box,
              const Affine2D& transform, float alpha = 1);

    // Layouts rasterised into textures so far, and Get calls served from the cache.
    int Rasterizations() const { return rasterizations_; }
    int CacheHits() const { return hits_; }
    size_t CachedCount() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        std::shared_ptr<const RenderedText> text;
        std::list<std::string>::iterator use;
    };
    void DrawRendered(const RenderedText& rendered, const TextSettings& settings, const Rect& box,
                      const Affine2D* transform, float alpha);

    Renderer& renderer_;
    FontLibrary& fonts_;
    size_t capacity_;
    std::list<std::string> useOrder_;  // most recent first
    std::unordered_map<std::string, Entry> entries_;
    int rasterizations_ = 0;
    int hits_ = 0;
};

}  // namespace engine
