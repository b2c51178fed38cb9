/*
 * Turns a screen point into a hit for the event system. Raycast converts the point with the main
 * camera and has WorldSystem::PickCollider choose the top collider, with HasPointerHandler as the
 * filter, so a collider that nobody listens to doesn't block one behind it. An empty result means
 * there was no camera or no hit.
 */
#include "engine/world/WorldRaycaster.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/WorldSystem.h"

namespace engine {
namespace {

bool HandlesPointer(const GameObject& object) {
    using namespace ui;
    using ExecuteEvents::HasHandler;
    return HasHandler<IPointerDownHandler>(object) || HasHandler<IPointerUpHandler>(object) ||
           HasHandler<IPointerClickHandler>(object) || HasHandler<IPointerEnterHandler>(object) ||
           HasHandler<IPointerExitHandler>(object) || HasHandler<IDragHandler>(object) ||
           HasHandler<IBeginDragHandler>(object) || HasHandler<IScrollHandler>(object);
}

}  // namespace

bool WorldRaycaster::HasPointerHandler(const Collider& collider) {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
        if (HandlesPointer(*o)) return true;
    }
    return false;
}

ui::RaycastResult WorldRaycaster::Raycast(Vec2 screenPoint) {
    Camera* camera = world_.mainCamera();
    if (!camera) return {};
    const Vec3 point = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    Collider* hit = world_.PickCollider(point.xy(), HasPointerHandler);
    if (!hit) return {};
    ui::RaycastResult result;
    result.gameObject = &hit->gameObject();
    result.screenPosition = screenPoint;
    result.sortingOrder = world_.OrderOf(hit->gameObject()).sortingOrder;
    result.module = this;
    // The conversion was given depth 0, so only x and y are taken from it; z is the collider's
    // own.
    result.worldPosition = {point.x, point.y, hit->worldZ()};
    return result;
}

}  // namespace engine
