#pragma once
// Per-frame input state of one engine: touches, mouse, keys and typed text.
//
// Events (from the platform pump or a test) queue up and are applied at the start of the next
// frame, so every callback of a frame sees the same state. Each button, finger or key changes at
// most once per frame: a release in the frame of its press waits for the next frame, so a quick
// tap is never lost.
//
// Positions read through `Input` follow the game's convention: screen pixels, origin at the bottom
// left, y up. `pointers()` gives the UI the same pointers with the origin at the top left.
// With no touch screen in use, the left mouse button acts as finger 0; while real fingers touch,
// the mouse follows the first one. Mouse events the platform makes up from touches never come
// here (the pump drops them), and after a touch the idle mouse is not a pointer of its own until
// the real mouse is used, so a lifted finger leaves nothing hovered.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};       // bottom-left origin
    Vec2 deltaPosition{};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// A pointer for the UI: the mouse (id -1) or one finger (its fingerId). Top-left origin.
struct Pointer {
    int id = -1;
    Vec2 position{};
    Vec2 delta{};
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vec2 scroll{};
};

class InputService final : public EngineService {
public:
    explicit InputService(Engine& engine);
    ~InputService() override;

    void Queue(InputEvent event);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Whether touches came from a real touch screen (false: from the mouse).
    bool touchesFromScreen() const { return realTouch_; }

    Vec2 mousePosition() const;  // bottom-left origin
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mouseScrollDelta() const { return scroll_; }

    bool GetKey(KeyCode key) const { return keysHeld_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    const std::vector<Pointer>& pointers() const { return pointers_; }

    // The mouse emulates finger 0 when no touch screen is in use (on by default).
    bool mouseEmulatesTouch = true;

    // Asks the platform to deliver text events (an input field has focus).
    void SetTextInputActive(bool active);
    bool textInputActive() const { return textInputActive_; }
    std::function<void(bool)> onTextInputActiveChanged;

    // Applies queued events; the engine calls it at the start of each frame.
    void BeginFrame();

private:
    struct Finger {
        int64_t platformId;
        Touch touch;
        bool changedThisFrame = false;
    };
    bool Apply(const InputEvent& event);
    Vec2 ToGame(Vec2 topLeft) const;
    int FreeFingerId() const;
    void RebuildPointers();

    Engine& engine_;
    int hookId_;
    std::vector<InputEvent> queue_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool realTouch_ = false;

    Vec2 mouse_{};  // top-left origin
    Vec2 mouseFrameStart_{};
    bool buttons_[3] = {};
    bool buttonsDown_[3] = {};
    bool buttonsUp_[3] = {};
    bool buttonChanged_[3] = {};
    Vec2 scroll_{};
    bool emulatedFingerActive_ = false;
    bool mouseFollowsTouch_ = false;  // the last pointer input came from a finger

    std::set<KeyCode> keysHeld_, keysDown_, keysUp_, keysChanged_;
    std::string text_;
    bool textInputActive_ = false;
    std::vector<Pointer> pointers_;
};

// Static access to the current engine's input, in the style game code expects.
class Input {
public:
    static InputService& service() { return Engine::Current().service<InputService>(); }
    static int touchCount() { return service().touchCount(); }
    static Touch GetTouch(int index) { return service().GetTouch(index); }
    static Vec2 mousePosition() { return service().mousePosition(); }
    static bool GetMouseButton(int b) { return service().GetMouseButton(b); }
    static bool GetMouseButtonDown(int b) { return service().GetMouseButtonDown(b); }
    static bool GetMouseButtonUp(int b) { return service().GetMouseButtonUp(b); }
    static Vec2 mouseScrollDelta() { return service().mouseScrollDelta(); }
    static bool GetKey(KeyCode k) { return service().GetKey(k); }
    static bool GetKeyDown(KeyCode k) { return service().GetKeyDown(k); }
    static bool GetKeyUp(KeyCode k) { return service().GetKeyUp(k); }
    static const std::string& inputString() { return service().inputString(); }
};

}  // namespace engine
