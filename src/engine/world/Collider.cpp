/*
 * Places a subclass's local shape in the world: points are brought into local space for the test,
 * and the local bounds are carried out to world space. It also keeps the collider registered while
 * enabled.
 */
#include "engine/world/Collider.h"

#include <algorithm>

#include "engine/world/WorldSystem.h"

namespace engine {

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    return ContainsLocal(placement_.WorldToLocal(transform()).Apply(worldPoint));
}

Rect Collider::bounds() const {
    const Rect r = LocalBounds();
    const Affine2D& m = localToWorld();
    // Bounds the turned local rectangle, not the shape itself: a circle of radius 1 turned by 45
    // degrees gets about 2.83, not 2.
    const Vec2 corners[4] = {m.Apply(r.Min()), m.Apply({r.x + r.width, r.y}), m.Apply(r.Max()),
                             m.Apply({r.x, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

void Collider::Refresh() {
    // A negative slot means there is no registration to update.
    if (worldSlot_ < 0) return;
    if (auto* world = WorldSystem::Find()) world->ColliderChanged(*this);
}

void Collider::OnEnable() {
    WorldSystem::Current().Register(*this);
}

void Collider::OnDisable() {
    WorldSystem::Current().Unregister(*this);
}

void Collider::OnDestroy() {
    if (auto* world = WorldSystem::Find()) world->Unregister(*this);
}

}  // namespace engine
