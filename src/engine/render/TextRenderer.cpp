/*
 * Draws labels through a cache of rasterised textures. Both Draw overloads call Get, which returns
 * a stored entry or lays out and rasterises a new one, and then DrawRendered places its quad. The
 * map finds entries by key while the list orders those keys by use, so the two must change
 * together. Layout and PreferredSize bypass the cache.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/FontLibrary.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// A setting that changes the layout or its pixels must be added here, or labels would share the
// wrong entry. Vertical alignment is included because Place reads it from the cached layout. Alpha
// is left out, as it is applied when drawing.
std::string CacheKey(std::string_view text, const TextSettings& s, Vec2 box, float scale) {
    char fields[224];
    std::snprintf(fields, sizeof fields,
                  "|%.3f|%.4f,%.4f,%.4f|%d%d%d%d%d|%.3f|%d%d|%d,%.3f|%.2f,%.2f|%.4f", s.fontSize,
                  s.color.r, s.color.g, s.color.b, int(s.bold), int(s.horizontal), int(s.vertical),
                  int(s.wrap), int(s.overflow), s.lineSpacing, int(s.richText), int(s.upperCase),
                  int(s.fit), s.minFontSize, box.x, box.y, scale);
    std::string key(text);
    key += fields;
    return key;
}

}  // namespace

// A capacity of at least 1 lets Get keep the entry it has just added.
TextRenderer::TextRenderer(Renderer& renderer, FontLibrary& fonts, size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<size_t>(capacity, 1)) {}

std::shared_ptr<const RenderedText> TextRenderer::Get(std::string_view text,
                                                      const TextSettings& settings, Vec2 box) {
    const float scale = renderer_.CurrentPixelScale();
    box = TextLayout::EffectiveBox(settings, box);
    const std::string key = CacheKey(text, settings, box, scale);
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node without invalidating the iterator stored in the entry.
        useOrder_.splice(useOrder_.begin(), useOrder_, it->second.use);
        ++hits_;
        return it->second.text;
    }

    auto rendered = std::make_shared<RenderedText>();
    rendered->layout = TextLayout::Build(fonts_, text, settings, box, scale);
    const Image pixels = rendered->layout.Rasterize();
    // A blank result is cached too, with a null texture, so it is not laid out again on the next
    // call.
    if (!pixels.Empty()) {
        rendered->texture = renderer_.CreateTexture(pixels, {.smooth = true});
        ++rasterizations_;
    }

    useOrder_.push_front(key);
    entries_[key] = {rendered, useOrder_.begin()};
    while (entries_.size() > capacity_) {
        // The list's back holds the least recently used key, so the map entry goes first, while
        // that key still exists. Callers holding the shared pointer keep their text.
        entries_.erase(useOrder_.back());
        useOrder_.pop_back();
    }
    return rendered;
}

TextLayout TextRenderer::Layout(std::string_view text, const TextSettings& settings,
                                Vec2 box) const {
    return TextLayout::Build(fonts_, text, settings, box, renderer_.CurrentPixelScale());
}

Vec2 TextRenderer::PreferredSize(std::string_view text, const TextSettings& settings,
                                 float maxWidth) const {
    TextSettings free = settings;
    // With cutting and shrinking off, `maxWidth` counts only if the label wraps.
    free.overflow = TextOverflow::Overflow;
    free.fit = TextFit::None;
    return Layout(text, free, {maxWidth, 0}).Size();
}

void TextRenderer::Draw(std::string_view text, const TextSettings& settings, const Rect& box,
                        float alpha) {
    auto rendered = Get(text, settings, box.Size());
    DrawRendered(*rendered, settings, box, nullptr, alpha);
}

void TextRenderer::Draw(std::string_view text, const TextSettings& settings, const Rect& box,
                        const Affine2D& transform, float alpha) {
    auto rendered = Get(text, settings, box.Size());
    DrawRendered(*rendered, settings, box, &transform, alpha);
}

void TextRenderer::DrawRendered(const RenderedText& rendered, const TextSettings& settings,
                                const Rect& box, const Affine2D* transform, float alpha) {
    if (!rendered.texture) return;
    const Rect placed = rendered.layout.Place(box);
    const Quad quad = transform ? Quad::FromRect(placed, *transform) : Quad::FromRect(placed);
    // White leaves the rasterised colours as they are; only alpha varies, so 0.5 on the label and
    // 0.5 here give 0.25.
    renderer_.DrawTexelForTexel(*rendered.texture, quad,
                                Color::White().WithAlpha(settings.color.a * alpha));
}

// Entries hold iterators into the list, so both are emptied. The counters carry on.
void TextRenderer::Clear() {
    entries_.clear();
    useOrder_.clear();
}

}  // namespace engine
