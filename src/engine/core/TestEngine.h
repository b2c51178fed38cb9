#pragma once
// An engine on a hand-stepped clock, for tests: every frame advances the clock by `dt` seconds.
#include "engine/core/Engine.h"
#include "engine/time/Clock.h"

namespace engine {

class TestEngine {
public:
    explicit TestEngine(float fixedDeltaTime = 0.02f)
        : engine_(EngineSettings{&clock_, &clock_, fixedDeltaTime, 8}) {}

    Engine& engine() { return engine_; }
    TestClock& clock() { return clock_; }

    // Runs one frame `dt` seconds after the previous one (the very first frame has no delta).
    // The engine clamps a frame's delta to maximumDeltaTime (1/3 s): step long waits with Run.
    void Frame(double dt = 1.0 / 60.0) {
        if (stepped_) clock_.Advance(dt);
        stepped_ = true;
        engine_.Step();
    }
    void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    // Runs frames of `dt` until `seconds` of clock time have passed.
    void Run(double seconds, double dt = 1.0 / 60.0) {
        int count = static_cast<int>(seconds / dt + 0.5);
        Frames(count, dt);
    }

private:
    TestClock clock_;
    Engine engine_;
    bool stepped_ = false;
};

}  // namespace engine
