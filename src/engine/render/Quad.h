#pragma once
// Four corners of a drawn rectangle in logical pixels (y down), in the order top-left, top-right,
// bottom-right, bottom-left of the unrotated shape. A rotated or scaled UI rectangle passes the
// corners it computed from its transforms; (s, t) in 0..1 address points across it.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

struct Quad {
    std::array<Vec2, 4> corners;

    static constexpr Quad FromRect(const Rect& r) {
        return {{Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
                 Vec2{r.x, r.y + r.height}}};
    }
    // The rectangle's corners through `transform` (local to logical pixels).
    static Quad FromRect(const Rect& r, const Affine2D& transform) {
        Quad q = FromRect(r);
        for (Vec2& c : q.corners)
            c = transform.Apply(c);
        return q;
    }

    // The point at fraction s along the top edge and t down the left edge (bilinear).
    constexpr Vec2 At(float s, float t) const {
        const Vec2 top = Vec2::Lerp(corners[0], corners[1], s);
        const Vec2 bottom = Vec2::Lerp(corners[3], corners[2], s);
        return Vec2::Lerp(top, bottom, t);
    }
    float Width() const { return (corners[1] - corners[0]).Length(); }
    float Height() const { return (corners[3] - corners[0]).Length(); }
    Rect Bounds() const {
        Vec2 lo = corners[0], hi = corners[0];
        for (const Vec2& c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        return Rect::FromMinMax(lo, hi);
    }

    // Edges along the axes (mirroring allowed): the quad is a rectangle on screen.
    bool IsUpright() const {
        const auto same = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
        const auto& c = corners;
        return same(c[0].y, c[1].y) && same(c[3].y, c[2].y) && same(c[0].x, c[3].x) &&
               same(c[1].x, c[2].x);
    }
    // The same quad moved, not resized, so its first corner sits on a whole output pixel when
    // there are `pixelScale` pixels to a logical unit (outputs start on whole pixels).
    Quad MovedToWholePixels(float pixelScale) const {
        if (!(pixelScale > 0)) return *this;
        const Vec2 first = corners[0] * pixelScale;
        const Vec2 shift =
            Vec2{std::round(first.x) - first.x, std::round(first.y) - first.y} * (1 / pixelScale);
        Quad moved = *this;
        for (Vec2& c : moved.corners)
            c = c + shift;
        return moved;
    }
};

}  // namespace engine
