/*
 * Ties a drawable's enabled state to its registration with the world.
 */
#include "engine/world/WorldDrawable.h"

#include "engine/world/Camera.h"
#include "engine/world/WorldSystem.h"

namespace engine {

bool WorldDrawable::IsVisible(const Camera* camera) const {
    if (!camera) camera = Camera::main();
    if (!camera || !isActiveAndEnabled()) return false;
    Rect b = bounds();
    // A box flat in just one direction still goes to the camera.
    if (b.width <= 0 && b.height <= 0) return false;
    return camera->IsVisible(b);
}

void WorldDrawable::OnEnable() {
    WorldSystem::Current().Register(*this);
}

void WorldDrawable::OnDisable() {
    WorldSystem::Current().Unregister(*this);
}

void WorldDrawable::OnDestroy() {
    // Uses Find with a null check, so destruction without a world does nothing.
    if (auto* world = WorldSystem::Find()) world->Unregister(*this);
}

}  // namespace engine
