// Haptics: feedback only between Setup and Release, whatever order the owner calls them in.
#include "engine/audio/Haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/NullHaptics.h"
#include "engine/audio/RecordingHaptics.h"
#include "engine/audio/SdlHaptics.h"

namespace {

using engine::Haptics;
using engine::HapticsCall;
using engine::RecordingHaptics;

TEST(Haptics, PlaysOnlyBetweenSetupAndRelease) {
    RecordingHaptics haptics;
    haptics.Light();  // before Setup: nothing
    haptics.Medium();
    haptics.Release();  // never set up: nothing to release
    EXPECT_TRUE(haptics.Calls().empty());

    haptics.Setup();
    haptics.Setup();  // already set up
    haptics.Light();
    haptics.Medium();
    haptics.Release();
    haptics.Release();
    haptics.Medium();  // after Release: nothing
    haptics.Setup();
    haptics.Medium();

    EXPECT_EQ(haptics.Calls(), (std::vector<HapticsCall>{HapticsCall::Setup, HapticsCall::Light,
                                                         HapticsCall::Medium, HapticsCall::Release,
                                                         HapticsCall::Setup, HapticsCall::Medium}));
}

// The platform implementations on a machine without a rumble device: the same life cycle, no
// crash, and no device held once released.
TEST(Haptics, PlatformImplementationsFollowTheLifeCycle) {
    std::vector<std::unique_ptr<Haptics>> all;
    all.push_back(std::make_unique<engine::SdlHaptics>());
    all.push_back(std::make_unique<engine::NullHaptics>());
    for (auto& haptics : all) {
        haptics->Medium();
        EXPECT_FALSE(haptics->IsSetUp());
        haptics->Setup();
        EXPECT_TRUE(haptics->IsSetUp());
        haptics->Light();
        haptics->Medium();
        haptics->Release();
        EXPECT_FALSE(haptics->IsSetUp());
        haptics->Setup();  // left set up: the destructor releases it
    }
    auto& sdl = static_cast<engine::SdlHaptics&>(*all[0]);
    sdl.Release();
    EXPECT_FALSE(sdl.HasDevice());
}

TEST(Haptics, ProcessWideDeviceCanBeReplaced) {
    Haptics::Device().Light();  // the default does nothing, before or after Setup
    auto installed = std::make_unique<RecordingHaptics>();
    auto* fake = installed.get();
    auto previous = Haptics::SetDevice(std::move(installed));
    Haptics::Device().Setup();
    Haptics::Device().Medium();
    EXPECT_EQ(fake->Calls(), (std::vector<HapticsCall>{HapticsCall::Setup, HapticsCall::Medium}));
    Haptics::SetDevice(std::move(previous));
    EXPECT_NE(&Haptics::Device(), fake);
}

}  // namespace
