// The game's clips: each one it plays by name exists, and all are small, soft, mono WAV files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "SoundTestSupport.h"

namespace {

// The effects the game plays by name, and its music track.
const std::vector<std::string> kEffectClips = {
    "UI_fx_chase_crows",          "UI_fx_chase_crows_crows_die",
    "UI_fx_Give_water_farm",      "UI_fx_Give_water_farm_earn_point",
    "UI_fx_LE_harvest_Sound_A_1", "UI_fx_LE_harvest_Sound_A_2",
    "UI_fx_LE_harvest_Sound_B_1", "UI_fx_LE_harvest_Sound_B_2",
    "UI_fx_LE_harvest_Sound_C_1", "UI_fx_LE_harvest_Sound_C_2",
    "UI_fx_water_worldtree",      "UI_fx_water_worldtree_earn_point",
    "GameUI_button_click",        "GameUI_closepopup",
    "GameUI_openpopup",
};
// Kept apart from the effects because it follows other rules: it may last up to 8 seconds, and it
// is checked for a clean loop instead of for silent ends.
const std::string kMusicClip = "Music_main_loop";

struct Samples {
    SDL_AudioSpec spec{};
    std::vector<int16_t> data;
};

// SDL_LoadWAV reports the file's own format and converts nothing, so reading the bytes as int16_t
// is right only for 16-bit files; the caller has to check spec.format. On failure it records a
// test failure and leaves data untouched.
bool ReadWav(const std::string& name, Samples& out) {
    const auto path = audiotest::GameSoundsFolder() / (name + ".wav");
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &out.spec, &buffer, &length)) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return false;
    }
    const auto* first = reinterpret_cast<const int16_t*>(buffer);
    // The length is in bytes: 44100 bytes make 22050 samples, one second of mono at that rate. The
    // samples are copied because SDL's buffer is freed next.
    out.data.assign(first, first + length / sizeof(int16_t));
    SDL_FreeWAV(buffer);
    return true;
}

// Works in int because -32768 has no positive counterpart in int16_t. Empty data gives 0.
int Peak(const std::vector<int16_t>& data) {
    int peak = 0;
    for (int16_t s : data)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

class SoundAsset : public ::testing::TestWithParam<std::string> {};

TEST_P(SoundAsset, IsShortSoftMonoWav) {
    Samples clip;
    ASSERT_TRUE(ReadWav(GetParam(), clip));
    EXPECT_EQ(clip.spec.freq, 22050);
    EXPECT_EQ(clip.spec.channels, 1);
    EXPECT_EQ(clip.spec.format, AUDIO_S16LSB);

    // Samples divided by the rate give seconds only for one channel at 22050 Hz, as expected
    // above.
    const double seconds = static_cast<double>(clip.data.size()) / 22050.0;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LE(seconds, GetParam() == kMusicClip ? 8.0 : 1.5);

    // Audible, but with headroom: effects are layered over music and over each other.
    const int peak = Peak(clip.data);
    // With integer division the bounds are 8191 and 22936, so a peak from 8192 to 22935 passes.
    EXPECT_GT(peak, 32767 / 4);
    EXPECT_LT(peak, 32767 * 7 / 10);
    if (GetParam() != kMusicClip) {
        // One-shots start and end at rest, so they never click.
        EXPECT_LT(std::abs(clip.data.front()), 64);
        EXPECT_LT(std::abs(clip.data.back()), 64);
    }
}

std::vector<std::string> AllClips() {
    auto all = kEffectClips;
    all.push_back(kMusicClip);
    return all;
}

// The clip name itself is the test name's ending, so clip names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GameClips, SoundAsset, ::testing::ValuesIn(AllClips()),
                         [](const auto& info) { return info.param; });

// Comparing whole sets catches both a missing clip and a stray file, and the names must match in
// case and extension too.
TEST(SoundAssets, FolderHoldsExactlyTheGameClips) {
    std::set<std::string> onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(audiotest::GameSoundsFolder())) {
        onDisk.insert(entry.path().filename().string());
    }
    std::set<std::string> expected;
    for (const auto& name : AllClips())
        expected.insert(name + ".wav");
    EXPECT_EQ(onDisk, expected);
}

// When the track repeats, the last sample is followed by the first. That jump may be no larger
// than the largest step inside the track: if neighbours differ by up to 900, ends of 300 and -400
// pass with 700, while 600 and -400 fail with 1000.
TEST(SoundAssets, MusicLoopsWithoutAJump) {
    Samples music;
    ASSERT_TRUE(ReadWav(kMusicClip, music));
    ASSERT_GT(music.data.size(), 2u);
    int largestStep = 0;
    for (size_t i = 1; i < music.data.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(music.data[i] - music.data[i - 1]));
    }
    EXPECT_LE(std::abs(music.data.front() - music.data.back()), largestStep);
}

}  // namespace
