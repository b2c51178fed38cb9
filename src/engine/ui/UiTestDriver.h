#pragma once
// Drives a UI from tests through real input events on the test clock: each step queues
// InputService events and runs frames, so the event system sees exactly what a player's
// pointer would produce. Points are screen pixels, top-left origin (like InputEvent).
//
//   UiTestDriver ui(test);
//   ui.Click({270, 480});
//   EXPECT_TRUE(ui.ClickNamed("Canvas/Panel/BtnPlay"));   // a path from a root, or a name
//   ui.Drag({100, 500}, {100, 200});
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/TestEngine.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UiTestDriver {
public:
    explicit UiTestDriver(TestEngine& test) : test_(test) {}

    // Use a finger instead of the mouse (platform finger id `finger`).
    bool useTouch = false;
    int64_t finger = 1;
    // Seconds per frame the driver runs.
    double frameSeconds = 1.0 / 60.0;
    // Frames between the moves of a drag.
    int dragSteps = 6;

    void MoveTo(Vec2 point);
    void Press(Vec2 point);
    void Release(Vec2 point);
    // Press and release at one point (two frames).
    void Click(Vec2 point);
    // Press at `from`, move in dragSteps frames to `to`, release there unless `release` is false.
    void Drag(Vec2 from, Vec2 to, bool release = true);
    // Mouse wheel steps at a point (y > 0 away from the user).
    void Scroll(Vec2 point, Vec2 steps);
    void Frames(int count = 1) { test_.Frames(count, frameSeconds); }

    struct Result {
        bool ok = false;
        std::string message;
        explicit operator bool() const { return ok; }
    };
    // Finds the object by "Root/Child/..." path or by name anywhere, checks that it is shown
    // and that its centre is not covered by another raycast target, and clicks its centre.
    // On failure nothing is clicked, the message says why and one error line is logged.
    Result ClickNamed(std::string_view pathOrName);
    // The same checks without clicking; the centre point on success.
    Result CheckClickable(GameObject& object, Vec2* centre = nullptr);

    static GameObject* FindNamed(std::string_view pathOrName);
    // The centre of the object's rect on screen (top-left origin); nullopt without a rect.
    static std::optional<Vec2> ScreenCentre(GameObject& object);

private:
    void Queue(int kind, Vec2 point);
    TestEngine& test_;
};

inline std::ostream& operator<<(std::ostream& out, const UiTestDriver::Result& result) {
    return out << (result.ok ? "ok" : result.message);
}

}  // namespace engine::ui
