#pragma once
// A running engine on a hand-stepped clock, the log captured, and the server clock as it is at
// start-up (never captured).
#include <gtest/gtest.h>

#include "core/foundation/HiddenValueLog.h"
#include "core/player/DateTime.h"
#include "core/player/ServerTime.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"

inline DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) {
    return *DateTime::FromUtc(year, month, day, hour, minute, second);
}

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        RouteHiddenValueLogToEngine();
        ServerTime::Reset();
        te.Frame();
    }
    ~PlayerTest() override { ServerTime::Reset(); }

    // Real time passes (the engine's clock), without running frames.
    void Pass(double seconds) { te.clock().Advance(seconds); }

    engine::TestEngine te;
    engine::LogCapture log;
};
