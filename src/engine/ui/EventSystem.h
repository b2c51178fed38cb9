#pragma once
// Pointer events and keyboard focus for every canvas of one engine (owned by the UiSystem).
//
// Each frame, right after input (BeginFrame), every pointer of InputService::pointers() (the
// mouse, or each finger) is raycast against the canvases, top-most canvas first, and the hit
// object gets the events described in EventHandlers.h. Handlers run before any game Update of
// the frame. A press deselects the selected object unless it lands on it (or below it).
#include <map>
#include <vector>

#include "engine/input/InputService.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerRaycaster.h"

namespace engine::ui {

class UiSystem;

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui);

    // The one of the current engine.
    static EventSystem& Current();

    // Pixels a pressed pointer moves before a drag begins.
    float pixelDragThreshold = 10;
    // Presses closer together than this (real seconds) on one object count up clickCount.
    double multiClickSeconds = 0.3;

    // Raycasters beside the canvases' own (the world's colliders). Not owned: remove before
    // destroying one.
    void AddRaycaster(PointerRaycaster& raycaster);
    void RemoveRaycaster(PointerRaycaster& raycaster);
    // The first hit of the raycasters, highest priority first; invalid when none.
    RaycastResult Raycast(Vec2 screenPoint);

    // Whether the mouse is over a raycast target of a canvas (as of this frame's events); a
    // world collider under it does not count.
    bool IsPointerOverUI() const { return IsPointerOverUI(-1); }
    // The same for a finger id; finger 0 is the mouse while no touch screen is in use. A finger
    // lifted in this frame answers for where it was lifted.
    bool IsPointerOverUI(int pointerId) const;

    // Keyboard focus: the selected object gets OnDeselect, the new one OnSelect.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);
    // True while a selection change is calling its handlers (a handler cannot change it then).
    bool alreadySelecting() const { return selecting_; }

    // The state of a pointer that is present this frame; null otherwise.
    const PointerEventData* pointer(int pointerId) const;

    // Runs the pointer events of one frame (the UiSystem calls it at BeginFrame).
    void Process(const std::vector<Pointer>& pointers);

private:
    PointerEventData& State(int id);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool isTouch);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* enter);
    void Cancel(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* pressed);
    void UpdateSelected();

    class CanvasRaycaster final : public PointerRaycaster {
    public:
        explicit CanvasRaycaster(UiSystem& ui) : ui_(ui) {}
        int priority() const override { return kUiPriority; }
        bool isUi() const override { return true; }
        RaycastResult Raycast(Vec2 screenPoint) override;

    private:
        UiSystem& ui_;
    };

    UiSystem& ui_;
    CanvasRaycaster canvases_;
    std::vector<PointerRaycaster*> raycasters_;  // highest priority first
    std::map<int, PointerEventData> pointers_;
    std::map<int, RaycastResult> liftedThisFrame_;  // fingers released in this frame
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine::ui
