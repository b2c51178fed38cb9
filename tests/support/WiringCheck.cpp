/*
 * Turns unwired-reference errors in the engine log into gtest failures through a log sink that
 * lives from program start to program end. Guard objects raise a shared count that mutes it.
 */
#include "support/WiringCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"

namespace gametest {
namespace {

// A count rather than a flag, so nested guards keep the check muted until the last one ends.
std::atomic<int> expected{0};

class WiringListener : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        sink_ = engine::Log::AddSink([](const engine::LogLine& line) {
            if (line.level != engine::LogLevel::Error || expected.load() > 0) return;
            if (line.text.find(engine::Wiring::kNotWired) == std::string::npos) return;
            ADD_FAILURE() << "a scene builder left a reference unset: " << line.text;
        });
    }
    // Uses the id kept from AddSink to remove the same sink.
    void OnTestProgramEnd(const ::testing::UnitTest&) override { engine::Log::RemoveSink(sink_); }

    int sink_ = 0;
};

}  // namespace

void InstallWiringCheck() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WiringListener);
}

ExpectNotWired::ExpectNotWired() {
    ++expected;
}

ExpectNotWired::~ExpectNotWired() {
    --expected;
}

}  // namespace gametest
