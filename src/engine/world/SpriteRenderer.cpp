#include "engine/world/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Corners of a y-up local rectangle in the Quad order (top-left, top-right, bottom-right,
// bottom-left as drawn) through `m`.
Quad CornersThrough(const Rect& r, const Affine2D& m) {
    return {{m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
             m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y})}};
}

}  // namespace

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    Vec2 s = drawMode == SpriteDrawMode::Sliced ? size : sprite->WorldSize();
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Draw(const WorldDrawContext& context) const {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    Affine2D world = localToWorld();
    Quad quad = CornersThrough(localRect(), context.worldToRenderer * world);
    if (drawMode == SpriteDrawMode::Sliced && sprite->HasBorder()) {
        // Borders are logical pixels of the sprite: through pixels per unit into world units,
        // then onto the screen at the object's scale.
        float scale = world.AxisScale().x * context.pixelsPerUnit / sprite->pixelsPerUnit;
        context.renderer.DrawSlicedSprite(*sprite, quad, color, {scale, true});
        return;
    }
    context.renderer.DrawSprite(*sprite, quad, color, Flip{flipX, flipY});
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    return CornersThrough(localRect(), localToWorld()).Bounds();
}

}  // namespace engine
