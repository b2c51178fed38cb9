/*
 * Tests points by squared distance from the offset and gives the square around the circle; the rim
 * counts as inside, and a negative radius acts as positive.
 */
#include "engine/world/CircleCollider.h"

#include <cmath>

namespace engine {

bool CircleCollider::ContainsLocal(Vec2 local) const {
    const Vec2 d = local - offset;
    return Vec2::Dot(d, d) <= radius * radius;
}

Rect CircleCollider::LocalBounds() const {
    const float r = std::fabs(radius);
    return Rect::FromMinMax(offset - Vec2{r, r}, offset + Vec2{r, r});
}

}  // namespace engine
