#pragma once
// Four corners of a drawn rectangle in logical pixels (y down), in the order top-left, top-right,
// bottom-right, bottom-left of the unrotated shape. A rotated or scaled UI rectangle passes the
// corners it computed from its transforms; (s, t) in 0..1 address points across it.
#include <algorithm>
#include <array>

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
};

}  // namespace engine
