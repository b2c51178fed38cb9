/*
 * Tests points against a polygon and finds its box, both with the offset applied.
 */
#include "engine/world/PolygonCollider.h"

#include <algorithm>

namespace engine {

bool PolygonCollider::ContainsLocal(Vec2 local) const {
    if (points.size() < 3) return false;
    const Vec2 p = local - offset;
    // Even-odd crossings of a ray towards +x.
    bool inside = false;
    // `j` trails `i` and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // Only edges with ends on different sides of p.y pass, which rules out horizontal ones and
        // a zero divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

Rect PolygonCollider::LocalBounds() const {
    if (points.empty()) return {offset.x, offset.y, 0, 0};
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo + offset, hi + offset);
}

}  // namespace engine
