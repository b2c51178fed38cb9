#pragma once
// A circle of `radius` local units around the collider's offset (an ellipse under a scale that
// differs between the axes).
#include "engine/world/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    CircleCollider() = default;
    CircleCollider(const CircleCollider&) = default;

    float radius = 0.5f;

    bool ContainsLocal(Vec2 local) const override;
    Rect LocalBounds() const override;

    std::string typeName() const override { return "CircleCollider"; }
};

}  // namespace engine
