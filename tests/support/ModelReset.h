#pragma once
// Every test of a suite that links the game starts on a fresh player model and a server clock
// that has never been set, so a suite gives the same result in any order of its tests.
namespace gametest {

// Appends the gtest listener that resets both before each test (before its fixture is made).
void InstallModelReset();

// The reset itself: the server clock first, so the fresh stamina counts from an unset clock.
void ResetPlayerModel();

}  // namespace gametest
