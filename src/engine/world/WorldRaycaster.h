#pragma once
// Pointer hits on the world's colliders for the UI's event system: the screen point goes
// through the main camera onto the world plane, and the top-most collider (in drawing order)
// with a pointer handler on its object or above it is hit. Canvases are asked first, so a UI
// element in front of a collider takes the press.
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerRaycaster.h"

namespace engine {

class Collider;
class WorldSystem;

class WorldRaycaster final : public ui::PointerRaycaster {
public:
    explicit WorldRaycaster(WorldSystem& world) : world_(world) {}

    int priority() const override { return kWorldPriority; }
    bool isUi() const override { return false; }
    ui::RaycastResult Raycast(Vec2 screenPoint) override;

    // Whether pointer events on this collider reach a handler.
    static bool HasPointerHandler(const Collider& collider);

private:
    WorldSystem& world_;
};

}  // namespace engine
