#pragma once
// One source of pointer hits. The event system asks its raycasters, highest priority first, and
// the first hit wins, so whether a press reaches the UI or the world is decided in one place:
// the canvases (priority kUiPriority) cover the world's colliders (kWorldPriority).
#include "engine/math/Vector.h"

namespace engine::ui {

struct RaycastResult;

class PointerRaycaster {
public:
    static constexpr int kUiPriority = 100;
    static constexpr int kWorldPriority = 0;

    virtual ~PointerRaycaster() = default;
    virtual int priority() const = 0;
    // Hits of a UI raycaster count as "the pointer is over the UI".
    virtual bool isUi() const = 0;
    // The top-most hit at a screen point (pixels, y up); invalid when none.
    virtual RaycastResult Raycast(Vec2 screenPoint) = 0;
};

}  // namespace engine::ui
