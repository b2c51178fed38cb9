/*
 * Converts a UI rectangle's centre, or a fixed viewport point, to a world position and moves the
 * object there; without a camera the object stays put.
 */
#include "minigames/chopping/UiPointInWorld.h"

#include "engine/scene/Transform.h"

namespace Dravik::Tessel {

void UiPointInWorld::Follow() {
    const engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    if (!view) return;
    engine::Vec3 world;
    if (target) {
        const auto corners = target->GetWorldCorners();
        // Corners 0 and 2 are diagonal, so their average is the centre.
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        world = view->ScreenToWorldPoint({centre.x, centre.y, 0});
    } else {
        world = view->ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, 0});
    }
    // Depth is dropped to keep the point in the z = 0 plane.
    transform().setPosition({world.x, world.y, 0});
}

}  // namespace Dravik::Tessel
