#pragma once
// A rectangle of `size` local units centred on the collider's offset.
#include "engine/world/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vec2 size{1, 1};

    bool ContainsLocal(Vec2 local) const override;
    Rect LocalBounds() const override;

    std::string typeName() const override { return "BoxCollider"; }
};

}  // namespace engine
