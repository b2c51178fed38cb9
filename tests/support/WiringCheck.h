#pragma once
// A scene builder that leaves a reference unset is a failed test: every engine log line that
// reports one (engine::Wiring::kNotWired) fails the test that is running when it is written.
// Suites that link the engine install the check from the test main.

namespace gametest {

// Appends the gtest listener that watches the engine log for the whole run.
void InstallWiringCheck();

// While one lives, such lines are expected and fail nothing (the tests of the check itself).
class ExpectNotWired {
public:
    ExpectNotWired();
    ~ExpectNotWired();
    ExpectNotWired(const ExpectNotWired&) = delete;
    ExpectNotWired& operator=(const ExpectNotWired&) = delete;
};

}  // namespace gametest
