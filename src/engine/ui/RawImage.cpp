/*
 * Draws a texture, or a plain colour without one, over the rect, converting the uvRect fractions
 * to texels on each draw.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform& rt = rectTransform();
    // With the anchors at one point the parent's size drops out, so sizeDelta is the whole size.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta({float(texture->Width()), float(texture->Height())});
}

void RawImage::Draw(const UiDrawContext& context) const {
    Color color = DrawColor(context);
    if (color.a <= 0) return;
    Quad quad = context.ToScreen(rectTransform().rect());
    if (!texture) {
        context.renderer.FillQuad(quad, color);
        return;
    }
    // For a texture 256 texels high, uvRect {0, 0, 1, 0.5} gives y = 128 and height 128, the lower
    // half.
    float w = float(texture->Width()), h = float(texture->Height());
    // uvRect has its origin at the bottom left; texels count from the top left.
    Rect texels{uvRect.x * w, (1 - uvRect.y - uvRect.height) * h, uvRect.width * w,
                uvRect.height * h};
    context.renderer.DrawTexture(*texture, quad, color, texels);
}

}  // namespace engine::ui
