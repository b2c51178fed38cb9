#pragma once
// Scripted fingers for headless tests: real input events through InputService on the test
// clock, several fingers at once. Points are screen pixels with the origin at the top left
// (like InputEvent); `FromBottomLeft` converts the game's convention.
//
//   TouchTestDriver touch(test);
//   touch.Down(1, {100, 400});
//   touch.Down(2, {300, 400});
//   touch.Frame();                 // both fingers down in this frame
//   touch.Move(2, {350, 400});
//   touch.Frame();
#include <cstdint>

#include "engine/core/TestEngine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputService.h"
#include "engine/input/Screen.h"

namespace engine {

class TouchTestDriver {
public:
    explicit TouchTestDriver(TestEngine& test) : test_(test) {}

    double frameSeconds = 1.0 / 60.0;

    // Queue events for the next frame.
    void Down(int64_t finger, Vec2 point) { Queue(InputEvent::Kind::TouchDown, finger, point); }
    void Move(int64_t finger, Vec2 point) { Queue(InputEvent::Kind::TouchMove, finger, point); }
    void Up(int64_t finger, Vec2 point) { Queue(InputEvent::Kind::TouchUp, finger, point); }
    void Wheel(Vec2 point, float steps) {
        auto& input = test_.engine().service<InputService>();
        input.Queue(InputEvent::Mouse(InputEvent::Kind::MouseMove, point));
        input.Queue(InputEvent::Wheel(point, {0, steps}));
    }

    // Runs frames of frameSeconds (or `seconds` each).
    void Frame(int count = 1) { test_.Frames(count, frameSeconds); }
    void FrameOf(double seconds) { test_.Frame(seconds); }

    static Vec2 FromBottomLeft(Vec2 point) {
        return {point.x, static_cast<float>(Screen::height()) - point.y};
    }

private:
    void Queue(InputEvent::Kind kind, int64_t finger, Vec2 point) {
        test_.engine().service<InputService>().Queue(InputEvent::Finger(kind, finger, point));
    }
    TestEngine& test_;
};

}  // namespace engine
