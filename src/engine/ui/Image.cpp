/*
 * Turns a sprite plus the slice, fill and aspect settings into a renderer call, and gives layout
 * the sprite's natural size. NativeSize is the shared basis: the preferred sizes, SetNativeSize,
 * AspectFitted and the dirty check in setSprite all build on it. SetSpritePath ends in setSprite,
 * so a sprite found by path marks layout by the same rule. Draw stays in canvas units until
 * context.ToScreen maps the rect.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    // Measured before the swap, so that exchanging two sprites of equal natural size leaves layout
    // alone.
    Vec2 before = NativeSize();
    sprite_ = std::move(sprite);
    if (NativeSize() != before) SetLayoutDirty();
}

bool Image::SetSpritePath(std::string_view path) {
    auto* ui = UiSystem::Find();
    SpriteCache* cache = ui ? ui->sprites() : nullptr;
    if (!cache) {
        Log::Warning("Image '" + name() + "': no sprite cache to find \"" + std::string(path) +
                     "\"");
        return false;
    }
    auto sprite = cache->Get(path);
    if (!sprite) return false;
    setSprite(std::move(sprite));
    return true;
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

Vec2 Image::NativeSize() const {
    // Zero or negative pixelsPerUnit counts as no size, which also keeps the division below valid.
    // A 200x100 sprite at 200 pixels per unit gives 100x50.
    if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {};
    return sprite_->Size() * (kReferencePixelsPerUnit / sprite_->pixelsPerUnit);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta(NativeSize());
}

Rect Image::AspectFitted(const Rect& r) const {
    Vec2 native = NativeSize();
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    Rect out = r;
    Vec2 pivot = rectTransform().pivot();
    float spriteRatio = native.x / native.y;
    // A relatively wider sprite keeps the width and loses height: 2:1 in a 100x100 rect becomes
    // 100x50, and with pivot.y 0.5 it is raised by 25 to sit in the middle.
    if (spriteRatio > r.width / r.height) {
        out.height = r.width / spriteRatio;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteRatio;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

void Image::Draw(const UiDrawContext& context) const {
    Color color = DrawColor(context);
    if (color.a <= 0) return;
    const Rect& r = rectTransform().rect();
    Renderer& renderer = context.renderer;
    // The white sprite stands in for a missing one, so Filled can still cut a plain coloured bar.
    const Sprite* sprite = sprite_ ? sprite_.get() : context.white;
    if (!sprite) return;

    switch (type) {
        case ImageType::Simple: {
            if (!sprite_) {
                renderer.FillQuad(context.ToScreen(r), color);
                return;
            }
            Rect shown = preserveAspect ? AspectFitted(r) : r;
            renderer.DrawSprite(*sprite, context.ToScreen(shown), color);
            return;
        }
        case ImageType::Sliced: {
            if (!sprite_ || !sprite->HasBorder()) {
                renderer.DrawSprite(*sprite, context.ToScreen(r), color);
                return;
            }
            SliceOptions options;
            float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
            // At canvas scale 2, a 100 pixels-per-unit sprite with multiplier 2 gets 2 * 1 / 2 =
            // 1.
            options.bordersScale =
                context.scale * (kReferencePixelsPerUnit / sprite->pixelsPerUnit) / multiplier;
            options.fillCenter = fillCenter;
            renderer.DrawSlicedSprite(*sprite, context.ToScreen(r), color, options);
            return;
        }
        case ImageType::Filled: {
            if (fillAmount_ <= 0) return;
            Rect shown = preserveAspect && sprite_ ? AspectFitted(r) : r;
            FillSettings fill{fillMethod, fillOrigin, fillAmount_, fillClockwise};
            renderer.DrawFilledSprite(*sprite, context.ToScreen(shown), fill, color);
            return;
        }
    }
}

}  // namespace engine::ui
