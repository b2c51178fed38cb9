// The recording fake that game tests assert against, and the process-wide device accessor.
#include "engine/audio/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SoundTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace {

using engine::Audio;
using engine::AudioCallKind;
using engine::RecordingAudioDevice;
using engine::ScopedAudioDevice;

// The device reads its clock through the lambda, which captures now by reference, so the test
// moves time by hand. Steps of 0.25 put the five shots at 0.25, 0.5, 0.75, 1.0 and 1.25.
TEST(RecordingAudioDevice, RecordsOneShotsWithClampedVolumeAndTime) {
    double now = 0;
    RecordingAudioDevice device(audiotest::GameSoundsFolder(), [&] { return now; });
    auto click = device.LoadClip("gameui_openpopup");
    ASSERT_TRUE(click);

    // Each volume asked for lines up with the one kept below it: 1.7 is cut to 1, and both -1 and
    // NAN become 0, the same limits the mixer device keeps.
    const float asked[] = {0.5f, 0.3f, 1.7f, -1.f, NAN};
    const float kept[] = {0.5f, 0.3f, 1.f, 0.f, 0.f};
    for (float volume : asked) {
        now += 0.25;
        device.PlayOneShot(click, volume);
    }
    device.PlayOneShot(nullptr, 0.5f);  // plays nothing, so nothing is recorded

    const auto shots = device.OneShots();
    ASSERT_EQ(shots.size(), 5u);
    for (size_t i = 0; i < shots.size(); ++i) {
        // The record holds the name on disk, not the lower-case spelling used to load the clip, so
        // game tests can compare against one form.
        EXPECT_EQ(shots[i].clip, "GameUI_openpopup");
        EXPECT_EQ(shots[i].volume, kept[i]) << i;
        EXPECT_DOUBLE_EQ(shots[i].time, 0.25 * static_cast<double>(i + 1));
    }
    EXPECT_EQ(device.CountOneShots("GameUI_openpopup"), 5);
    EXPECT_EQ(device.CountOneShots("GameUI_closepopup"), 0);
}

TEST(RecordingAudioDevice, TracksTheMusicSource) {
    RecordingAudioDevice device(audiotest::GameSoundsFolder());
    auto music = device.LoadClip("Music_main_loop");
    ASSERT_TRUE(music);

    // Muted before anything plays: starting the music must not lift the mute.
    device.SetMusicMuted(true);
    device.PlayMusic(music, true);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_TRUE(device.IsMusicMuted());
    EXPECT_EQ(device.MusicClip(), "Music_main_loop");
    device.SetMusicMuted(false);
    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicClip(), "");

    std::vector<AudioCallKind> kinds;
    for (const auto& call : device.Calls())
        kinds.push_back(call.kind);
    // Only calls that act on the music appear, in the order made. Loading the clip and asking
    // about the state leave no entry.
    EXPECT_EQ(kinds,
              (std::vector<AudioCallKind>{AudioCallKind::MuteMusic, AudioCallKind::PlayMusic,
                                          AudioCallKind::UnmuteMusic, AudioCallKind::StopMusic}));
    // Entry 1 is the PlayMusic call, after the mute at entry 0.
    EXPECT_TRUE(device.Calls()[1].loop);
    device.Clear();
    EXPECT_TRUE(device.Calls().empty());
}

// With no folder there is nothing to look up, so the asked name is taken as it stands. The name
// rules still apply: "../x" is refused, and that refusal is the single line logged.
TEST(RecordingAudioDevice, WithoutFolderEveryValidNameIsAClip) {
    engine::LogCapture capture;
    RecordingAudioDevice device;
    auto clip = device.LoadClip("Anything_At_All");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Anything_At_All");
    EXPECT_FALSE(device.LoadClip("../x"));
    EXPECT_EQ(capture.Lines().size(), 1u);
}

// The default device finds no clips at all, so callers get an empty clip and must be able to play
// it without harm.
TEST(AudioAccessor, IsSilentUntilADeviceIsInstalled) {
    auto& silent = Audio::Device();
    EXPECT_FALSE(silent.LoadClip("GameUI_button_click"));
    silent.PlayOneShot(nullptr, 1.f);
    EXPECT_FALSE(silent.IsMusicPlaying());
}

TEST(AudioAccessor, ScopedDeviceInstallsAndRestores) {
    // Compared by address, to show that the very same device comes back and not just another
    // silent one.
    auto* before = &Audio::Device();
    {
        ScopedAudioDevice<RecordingAudioDevice> fake(audiotest::GameSoundsFolder());
        EXPECT_EQ(&Audio::Device(), &*fake);
        Audio::Device().PlayOneShot(Audio::Device().LoadClip("GameUI_closepopup"), 0.5f);
        EXPECT_EQ(fake->CountOneShots("GameUI_closepopup"), 1);
    }
    EXPECT_EQ(&Audio::Device(), before);

    // Installing null puts a silent device back rather than leaving none.
    auto previous = Audio::SetDevice(nullptr);
    // SetDevice hands over ownership of the device it replaces. Keeping it in previous is what
    // lets the last line put it back; dropping the result would destroy it.
    EXPECT_EQ(previous.get(), before);
    EXPECT_FALSE(Audio::Device().LoadClip("GameUI_closepopup"));
    Audio::SetDevice(std::move(previous));
}

}  // namespace
