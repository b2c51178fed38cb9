#pragma once
#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"

namespace engine {

// An engine on a hand-stepped clock, past its first frame (which has no delta). Steps default to
// a quarter second, which adds up without rounding.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { test.Frame(); }
    void Step(int frames = 1, double dt = 0.25) { test.Frames(frames, dt); }

    TestEngine test;
};

}  // namespace engine
