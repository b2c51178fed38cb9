#pragma once
// A running engine on a hand-stepped clock, with the log captured and the hidden values' log
// routed into it.
#include <gtest/gtest.h>

#include "core/foundation/HiddenValueLog.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { RouteHiddenValueLogToEngine(); }

    engine::TestEngine te;
    engine::LogCapture log;
};
