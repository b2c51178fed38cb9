#pragma once
// The shape of a world object for pointer picking and for physics: the same box, circle and
// polygon components become a body's fixtures (engine/physics), so there is one collider kind.
// Shapes are in the object's local units around `offset`, placed by its transform (rotation and
// scale included); their depth is ignored.
//
// While enabled on an active object a collider is registered with the world. The world's
// raycaster hands pointer events (enter, exit, press, release, click, drag) to the nearest
// object, from the collider's up through its parents, with a handler of ui/EventHandlers.h; a
// collider with no such handler above it takes no pointer hits, so it never hides one that has.
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/world/TransformCache.h"

namespace engine {

class WorldSystem;

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other)
        : Component(other),
          offset(other.offset),
          isTrigger(other.isTrigger),
          friction(other.friction),
          bounciness(other.bounciness) {}

    Vec2 offset{};  // local units
    // Physics: senses contacts without pushing back. Picking treats triggers like the others.
    bool isTrigger = false;
    // Physics material: friction coefficient, and bounciness 0 (none) to 1 (keeps its speed).
    float friction = 0.4f;
    float bounciness = 0;

    // Call after changing the shape, offset, trigger flag or material of an enabled collider:
    // its physics fixture is made again at the next step or query (transforms are followed
    // without it; a collider set up in the frame it was added needs none).
    void Refresh();

    // Whether a world point lies inside the shape.
    bool OverlapPoint(Vec2 worldPoint) const;
    // The world rectangle around the shape.
    Rect bounds() const;

    const Affine2D& localToWorld() const { return placement_.LocalToWorld(transform()); }
    float worldZ() const { return placement_.WorldZ(transform()); }

    // The shape in local units (offset included).
    virtual bool ContainsLocal(Vec2 local) const = 0;
    virtual Rect LocalBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class WorldSystem;
    TransformCache placement_;
    int worldSlot_ = -1;
};

}  // namespace engine
