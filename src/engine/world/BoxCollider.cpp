/*
 * Tests points against a local box around the offset and gives its bounds; edges count as inside,
 * and negative sizes act as positive.
 */
#include "engine/world/BoxCollider.h"

#include <cmath>

namespace engine {

bool BoxCollider::ContainsLocal(Vec2 local) const {
    const Vec2 d = local - offset;
    return std::fabs(d.x) <= std::fabs(size.x) / 2 && std::fabs(d.y) <= std::fabs(size.y) / 2;
}

Rect BoxCollider::LocalBounds() const {
    const Vec2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    return Rect::FromMinMax(offset - half, offset + half);
}

}  // namespace engine
