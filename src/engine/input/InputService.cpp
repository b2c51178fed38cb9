/*
 * Turns a queue of raw events into the state that one frame reads. BeginFrame clears the per-frame
 * flags, feeds the queue to Apply until an event has to wait, then derives the touch list and
 * finally the pointers from the result. Mouse and finger state is linked: the first finger also
 * drives the mouse position and button 0, and without fingers the mouse can stand in for one. The
 * mouse position is stored with a top-left origin, finger positions with a bottom-left one, and
 * ToGame converts between them.
 */
#include "engine/input/InputService.h"

#include <algorithm>

#include "engine/input/Screen.h"

namespace engine {

InputService::InputService(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddHook(
        FramePhase::BeginFrame, [this] { BeginFrame(); }, -100);
}

// The hook's lambda captures this, so it must not outlive the object.
InputService::~InputService() {
    engine_.RemoveHook(hookId_);
}

void InputService::Queue(InputEvent event) {
    queue_.push_back(std::move(event));
}

// Flips y with the current screen height: at height 960, y = 100 becomes 860. Applying it twice
// gives the original point.
Vec2 InputService::ToGame(Vec2 topLeft) const {
    return {topLeft.x, static_cast<float>(Screen::height()) - topLeft.y};
}

Vec2 InputService::mousePosition() const {
    return ToGame(mouse_);
}

bool InputService::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && buttons_[button];
}
bool InputService::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && buttonsDown_[button];
}
bool InputService::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && buttonsUp_[button];
}

void InputService::SetTextInputActive(bool active) {
    if (textInputActive_ == active) return;
    // Stored before the callback runs, so a callback that reads textInputActive() sees the new
    // value.
    textInputActive_ = active;
    if (onTextInputActiveChanged) onTextInputActiveChanged(active);
}

// Finds the smallest id not in use: with 0 and 2 taken it returns 1. A lifted finger stays in
// fingers_ until the next BeginFrame, so its id is not reused while callers can still see it end.
int InputService::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                [id](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

// Returns false when the event must wait for the next frame, and then leaves the state untouched.
// True means it is finished with, even if it was ignored.
bool InputService::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    auto firstFinger = [&](int64_t platformId) {
        return !fingers_.empty() && fingers_.front().platformId == platformId;
    };
    switch (e.kind) {
        case Kind::MouseMove:
            mouse_ = e.position;
            mouseFollowsTouch_ = false;
            return true;
        case Kind::MouseDown:
        case Kind::MouseUp: {
            if (e.button < 0 || e.button > 2) return true;
            if (buttonChanged_[e.button]) return false;
            bool down = e.kind == Kind::MouseDown;
            // A repeated press or release changes nothing, so it raises no second down or up flag.
            if (buttons_[e.button] == down) return true;
            mouse_ = e.position;
            mouseFollowsTouch_ = false;
            buttons_[e.button] = down;
            (down ? buttonsDown_ : buttonsUp_)[e.button] = true;
            buttonChanged_[e.button] = true;
            return true;
        }
        case Kind::MouseWheel:
            // Several wheel events in one frame add up; BeginFrame resets the sum.
            scroll_ += e.wheel;
            mouseFollowsTouch_ = false;
            return true;
        case Kind::TouchDown: {
            auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const Finger& f) { return f.platformId == e.finger; });
            if (it != fingers_.end()) {
                if (it->changedThisFrame) return false;
                fingers_.erase(it);  // a finger that never ended: start it afresh
            }
            // The first finger will press button 0, so it waits if the mouse already changed that
            // button in this frame.
            if (fingers_.empty() && buttonChanged_[0]) return false;
            Finger f{e.finger, Touch{FreeFingerId(), ToGame(e.position), {}, TouchPhase::Began},
                     true};
            fingers_.push_back(f);
            mouseFollowsTouch_ = true;
            if (firstFinger(e.finger)) {
                mouse_ = e.position;
                buttons_[0] = buttonsDown_[0] = buttonChanged_[0] = true;
            }
            return true;
        }
        case Kind::TouchMove: {
            for (auto& f : fingers_) {
                if (f.platformId != e.finger) continue;
                // A late move must not overwrite the final phase, or BeginFrame would never remove
                // the finger.
                if (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled)
                    return true;
                Vec2 p = ToGame(e.position);
                // Deltas accumulate over the frame: moves from x = 10 to 15 and then 22 leave 5 +
                // 7 = 12.
                f.touch.deltaPosition += p - f.touch.position;
                f.touch.position = p;
                // Began outranks Moved, so callers still see the touch start; the movement shows
                // in deltaPosition.
                if (f.touch.phase != TouchPhase::Began) f.touch.phase = TouchPhase::Moved;
                if (firstFinger(e.finger)) mouse_ = e.position;
            }
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            for (auto& f : fingers_) {
                if (f.platformId != e.finger) continue;
                // A finger that went down in this frame stays down until the next one, so Began
                // and Ended are both seen.
                if (f.changedThisFrame) return false;
                if (firstFinger(e.finger) && buttonChanged_[0]) return false;
                Vec2 p = ToGame(e.position);
                f.touch.deltaPosition += p - f.touch.position;
                f.touch.position = p;
                f.touch.phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                f.changedThisFrame = true;
                if (firstFinger(e.finger)) {
                    mouse_ = e.position;
                    buttons_[0] = false;
                    buttonsUp_[0] = buttonChanged_[0] = true;
                }
            }
            return true;
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            if (keysChanged_.count(e.key)) return false;
            bool down = e.kind == Kind::KeyDown;
            // Repeated downs of a held key are dropped, so GetKeyDown is true only in the frame of
            // the first.
            if (GetKey(e.key) == down) return true;
            if (down) {
                keysHeld_.insert(e.key);
                keysDown_.insert(e.key);
            } else {
                keysHeld_.erase(e.key);
                keysUp_.insert(e.key);
            }
            keysChanged_.insert(e.key);
            return true;
        }
        case Kind::Text:
            text_ += e.text;
            return true;
    }
    return true;
}

void InputService::BeginFrame() {
    for (int b = 0; b < 3; ++b)
        buttonsDown_[b] = buttonsUp_[b] = buttonChanged_[b] = false;
    keysDown_.clear();
    keysUp_.clear();
    keysChanged_.clear();
    text_.clear();
    scroll_ = {};
    // Taken before any event is applied, so the difference from mouse_ later covers all of the
    // frame's mouse movement.
    mouseFrameStart_ = mouse_;

    // These fingers ended in the previous frame and have been visible for one whole frame. They go
    // before new events are applied, which frees their ids.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (auto& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.changedThisFrame = false;
    }

    // Apply events in order until one has to wait for the next frame; the rest wait with it.
    size_t applied = 0;
    // With down, up, down of one button queued, each frame applies one event, so the sequence
    // takes three frames.
    while (applied < queue_.size() && Apply(queue_[applied]))
        ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(applied));

    touches_.clear();
    realTouch_ = !fingers_.empty();
    if (realTouch_) {
        // Real fingers replace the emulated one without an Ended touch; clearing the flag stops a
        // later mouse release from reporting one.
        emulatedFingerActive_ = false;
        for (auto& f : fingers_)
            touches_.push_back(f.touch);
    } else if (mouseEmulatesTouch) {
        Vec2 p = ToGame(mouse_);
        if (buttonsDown_[0]) {
            emulatedFingerActive_ = true;
            touches_.push_back({0, p, {}, TouchPhase::Began});
        } else if (emulatedFingerActive_ && buttons_[0]) {
            Vec2 delta = p - ToGame(mouseFrameStart_);
            bool moved = delta.x != 0 || delta.y != 0;
            touches_.push_back({0, p, delta, moved ? TouchPhase::Moved : TouchPhase::Stationary});
        } else if (emulatedFingerActive_ && buttonsUp_[0]) {
            touches_.push_back({0, p, p - ToGame(mouseFrameStart_), TouchPhase::Ended});
            emulatedFingerActive_ = false;
        }
    }
    // Comes last because it reads touches_, realTouch_ and the mouse state settled above.
    RebuildPointers();
}

void InputService::RebuildPointers() {
    pointers_.clear();
    float h = static_cast<float>(Screen::height());
    if (realTouch_) {
        for (auto& t : touches_) {
            Pointer p;
            p.id = t.fingerId;
            p.position = {t.position.x, h - t.position.y};
            // Flipping the axis moves the origin for positions, but for a delta it only reverses
            // the sign of y.
            p.delta = {t.deltaPosition.x, -t.deltaPosition.y};
            p.pressedThisFrame = t.phase == TouchPhase::Began;
            p.releasedThisFrame = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            p.held = !p.releasedThisFrame;
            pointers_.push_back(p);
        }
        return;
    }
    // After a touch the mouse only stands where the finger lifted: it is no pointer (and hovers
    // nothing) until the real mouse moves.
    if (mouseFollowsTouch_) return;
    Pointer mouse;
    mouse.id = -1;
    mouse.position = mouse_;
    mouse.delta = mouse_ - mouseFrameStart_;
    mouse.held = buttons_[0];
    mouse.pressedThisFrame = buttonsDown_[0];
    mouse.releasedThisFrame = buttonsUp_[0];
    mouse.scroll = scroll_;
    pointers_.push_back(mouse);
}

}  // namespace engine
