#pragma once
// A simple polygon through `points` (local units, relative to the offset), closed from the last
// point back to the first. Fewer than three points contain nothing.
#include <vector>

#include "engine/world/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
public:
    PolygonCollider() = default;
    PolygonCollider(const PolygonCollider&) = default;

    std::vector<Vec2> points;

    bool ContainsLocal(Vec2 local) const override;
    Rect LocalBounds() const override;

    std::string typeName() const override { return "PolygonCollider"; }
};

}  // namespace engine
