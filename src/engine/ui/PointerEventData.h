#pragma once
// The data pointer events carry. Positions are screen pixels with the origin at the bottom
// left, y up (the UI's world space; see RectTransform::ScreenPointToLocal).
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine::ui {

class EventSystem;
class Graphic;
class PointerRaycaster;

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    // A handler that consumed the event may say so; the system does not read it.
    bool used = false;
    void Use() { used = true; }
};

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vec2 screenPosition{};  // y up
    int sortingOrder = 0;
    int depth = 0;                             // draw position within its canvas (higher is on top)
    const PointerRaycaster* module = nullptr;  // the raycaster that found it
    Vec3 worldPosition{};                      // world hits: the point on the collider's plane

    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
    int pointerId = -1;  // -1 the mouse, else the finger id
    PointerButton button = PointerButton::Left;
    Vec2 position{};
    Vec2 delta{};  // since the previous frame
    Vec2 pressPosition{};
    Vec2 scrollDelta{};  // wheel steps; y > 0 away from the user
    int clickCount = 0;
    double clickTime = -1;  // real seconds of the last click
    bool dragging = false;
    // A drag starts once the pointer moved EventSystem::pixelDragThreshold from the press;
    // a handler of OnInitializePotentialDrag may turn this off (sliders drag at once).
    bool useDragThreshold = true;
    // Still a click candidate: pressed here and no drag began.
    bool eligibleForClick = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over (its enter handler)
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;           // the drag handler for this press
    std::vector<Ref<GameObject>> hovered;  // objects entered, innermost first

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
