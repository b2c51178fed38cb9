// Keeps every audio test off the real sound card, also when the binary is run by hand without
// the test environment: SDL's dummy driver unless the caller chose a driver.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class HeadlessAudio : public ::testing::Environment {
public:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

[[maybe_unused]] const auto* const kHeadless =
    ::testing::AddGlobalTestEnvironment(new HeadlessAudio);

}  // namespace
