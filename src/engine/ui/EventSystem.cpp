/*
 * Turns per-frame pointer samples into enter, exit, press, click, drag, drop and scroll events,
 * and tracks keyboard focus. Process drives it: it cancels pointers that disappeared, raycasts
 * each remaining one, runs the press, release, hover and drag steps on that pointer's
 * PointerEventData, and finally updates the selected object. The data record carries the state
 * from frame to frame, so the steps depend on which fields earlier ones have set or cleared.
 * Handlers run in the middle of these steps and see the record as it stands at that moment.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

EventSystem::EventSystem(UiSystem& ui) : ui_(ui), canvases_(ui) {
    // The list holds the address of a member, so an EventSystem must stay where it was
    // constructed.
    raycasters_.push_back(&canvases_);
}

RaycastResult EventSystem::CanvasRaycaster::Raycast(Vec2 screenPoint) {
    RaycastResult hit = ui_.Raycast(screenPoint);
    if (hit.isValid()) hit.module = this;
    return hit;
}

void EventSystem::AddRaycaster(PointerRaycaster& raycaster) {
    if (std::find(raycasters_.begin(), raycasters_.end(), &raycaster) != raycasters_.end()) return;
    // Stable: among equal priorities the one added first asks first.
    auto at = std::find_if(raycasters_.begin(), raycasters_.end(), [&](PointerRaycaster* r) {
        // Adding priority 5 to a list of 10, 5, 1 inserts it before the 1. Priorities are compared
        // only on insertion, so a raycaster whose priority changes later must be removed and added
        // again.
        return r->priority() < raycaster.priority();
    });
    raycasters_.insert(at, &raycaster);
}

void EventSystem::RemoveRaycaster(PointerRaycaster& raycaster) {
    // The canvas raycaster belongs to this object and stays in the list for its whole life.
    if (&raycaster == &canvases_) return;
    std::erase(raycasters_, &raycaster);
}

RaycastResult EventSystem::Raycast(Vec2 screenPoint) {
    for (PointerRaycaster* raycaster : raycasters_) {
        RaycastResult hit = raycaster->Raycast(screenPoint);
        if (hit.isValid()) {
            hit.module = raycaster;
            return hit;
        }
    }
    return {};
}

EventSystem& EventSystem::Current() {
    return UiSystem::Current().events();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() && pointerId == 0) {
        // The mouse acts as finger 0 while no touch screen is in use.
        auto* input = ui_.engine().findService<InputService>();
        if (!input || !input->touchesFromScreen()) it = pointers_.find(-1);
    }
    // Process has already dropped the record of a lifted finger, so its saved hit answers until
    // the next Process clears it.
    const RaycastResult* last = nullptr;
    if (it != pointers_.end()) {
        last = &it->second.pointerCurrentRaycast;
    } else if (auto ended = liftedThisFrame_.find(pointerId); ended != liftedThisFrame_.end()) {
        last = &ended->second;
    }
    if (!last) return false;
    const RaycastResult& hit = *last;
    return hit.isValid() && hit.module && hit.module->isUi();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that selects something else from OnSelect or OnDeselect would start a nested
    // change; it is refused and the running change completes.
    if (selecting_) {
        Log::Warning("EventSystem: selection changed while a selection change was running");
        return;
    }
    if (object == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    data.eventSystem = this;
    GameObject* old = selected_.get();
    Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Assigned between the two events: OnDeselect still finds the old object as the current
    // selection, OnSelect already finds the new one.
    selected_ = object;
    Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

// Creates the record on first sight of an id. References into a std::map survive later insertions,
// so callers may hold the result while other pointers are added.
PointerEventData& EventSystem::State(int id) {
    auto [it, added] = pointers_.try_emplace(id);
    if (added) {
        it->second.pointerId = id;
        it->second.eventSystem = this;
    }
    return it->second;
}

void EventSystem::Process(const std::vector<Pointer>& pointers) {
    liftedThisFrame_.clear();
    float height = ui_.screenSize().y;
    // Pointers that went away without a release (the mouse while fingers touch).
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = std::any_of(pointers.begin(), pointers.end(),
                                   [&](const Pointer& p) { return p.id == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // Sends the closing events while the record still exists, so no handler is left pressed,
        // dragging or hovered.
        Cancel(it->second);
        it = pointers_.erase(it);
    }

    for (const Pointer& p : pointers) {
        PointerEventData& data = State(p.id);
        // Event positions have y up from the bottom edge: on a screen 600 high, an input y of 100
        // becomes 500. The delta flips its sign to match.
        data.position = {p.position.x, height - p.position.y};
        data.delta = {p.delta.x, -p.delta.y};
        data.scrollDelta = p.scroll;
        data.button = PointerButton::Left;
        data.used = false;
        data.pointerCurrentRaycast = Raycast(data.position);
        GameObject* over = data.pointerCurrentRaycast.gameObject.get();
        bool isTouch = p.id >= 0;

        // Press comes before release, so a tap that starts and ends within one frame still gets
        // both down and click.
        if (p.pressedThisFrame) ProcessPress(data);
        if (p.releasedThisFrame) ProcessRelease(data, isTouch);
        // ProcessRelease has already sent a lifted finger its exits; running the hover step here
        // would enter the object again.
        if (!(isTouch && p.releasedThisFrame)) {
            HandleEnterExit(data, over);
            if (p.held && !p.pressedThisFrame) ProcessDrag(data);
        }
        if (data.scrollDelta.x != 0 || data.scrollDelta.y != 0) {
            ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
        }
    }
    // Fingers end with their release frame; what they were over is still asked that frame (the
    // finger is still among the touches then, and a tap on a button must not reach the world).
    std::erase_if(pointers_, [&](const auto& entry) {
        // Negative ids such as the mouse keep their record between presses, which lets clickCount
        // build up.
        if (entry.first < 0) return false;
        bool lifted = std::any_of(pointers.begin(), pointers.end(), [&](const Pointer& p) {
            return p.id == entry.first && p.releasedThisFrame;
        });
        if (lifted) liftedThisFrame_[entry.first] = entry.second.pointerCurrentRaycast;
        return lifted;
    });
    UpdateSelected();
}

// Resolves the press to the nearest select handler, so pressing a child of the selected object
// keeps the focus. A press on nothing resolves to null and clears it. The newly pressed object is
// not selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    GameObject* handler = GetEventHandler<ISelectHandler>(pressed);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    DeselectIfSelectionChanged(over);
    // A finger may first appear in the frame of its press, so the enter events are sent here,
    // ahead of down.
    HandleEnterExit(data, over);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler, the object that would take the click counts as pressed, so that
    // ProcessRelease can match it.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);

    double now = ui_.engine().realtimeNow();
    // clickTime moves with each press, so the limit applies between neighbours: presses at 0.0,
    // 0.2 and 0.4 seconds count 1, 2, 3.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < multiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;

    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    // Comes after useDragThreshold was reset above, so a handler can turn the threshold off for
    // this press.
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, bool isTouch) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    GameObject* pressed = data.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    // The release must resolve to the same handler as the press. Pressing a button's label and
    // releasing on its icon still clicks if both resolve to the button.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    GameObject* drag = data.pointerDrag.get();
    if (drag && data.dragging) {
        // Drop runs before the drag fields are cleared, so its handler can still read pointerDrag
        // to learn what was dropped.
        ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    if (pressed) data.lastPress = pressed;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (drag && data.dragging) {
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A finger leaves when it lifts; the mouse stays where it is.
    if (isTouch) HandleEnterExit(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        Vec2 moved = data.position - data.pressPosition;
        // A move of (6, 8) has length 10 and meets the default threshold of 10; anything shorter
        // waits.
        if (data.useDragThreshold && moved.Length() < pixelDragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        data.eligibleForClick = false;
    }
    // The drag belongs to another object (a scroll view under a button): the press is over.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != drag) {
        // Clearing pointerPress below makes this the only up for the press; ProcessRelease then
        // finds nothing to send up or click.
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from the current object to `enter`; null leaves everything. Between two siblings
// the shared parent stays entered: the old one exits, the new one enters and the parent hears
// nothing.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* enter) {
    GameObject* current = data.pointerEnter.get();
    if (enter && current == enter) return;
    auto unhover = [&](GameObject* o) {
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return !h || h.get() == o; });
    };
    if (!enter || !current) {
        // Leave everything entered so far.
        auto hovered = data.hovered;
        data.hovered.clear();
        // Walks a copy, since the record's own list is emptied before the handlers run. The list
        // is used because without a current object there is no parent chain to climb.
        for (auto& h : hovered) {
            Execute<IPointerExitHandler>(h.get(),
                                         [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        }
        data.pointerEnter = nullptr;
        if (!enter) return;
        current = nullptr;
    }
    // The nearest object above both stays entered.
    GameObject* common = nullptr;
    for (GameObject* a = current; a && !common; a = a->parent()) {
        if (enter == a || enter->IsChildOf(*a)) common = a;
    }
    for (GameObject* o = current; o && o != common; o = o->parent()) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        unhover(o);
    }
    data.pointerEnter = enter;
    for (GameObject* o = enter; o && o != common; o = o->parent()) {
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        // Recorded whether or not the object has an enter handler, so a later full exit covers the
        // whole chain.
        data.hovered.emplace_back(o);
    }
}

// Ends a pointer without a release: up and end drag are sent, but neither click nor drop.
void EventSystem::Cancel(PointerEventData& data) {
    Execute<IPointerUpHandler>(data.pointerPress.get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    HandleEnterExit(data, nullptr);
}

void EventSystem::UpdateSelected() {
    GameObject* selected = selected_.get();
    // An inactive object stays selected but gets no updates until it is active again.
    if (!selected || !selected->activeInHierarchy()) return;
    BaseEventData data;
    data.eventSystem = this;
    Execute<IUpdateSelectedHandler>(selected,
                                    [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

}  // namespace engine::ui
