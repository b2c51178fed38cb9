// The real mixer device on SDL's dummy driver: it opens, loads and plays every game clip, and
// falls back to silence (with one warning) when there is no sound card.
#include "engine/audio/MixerAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "SoundTestSupport.h"
#include "engine/base/Log.h"

namespace {

using engine::AudioClipPtr;
using engine::LogCapture;
using engine::LogLevel;
using engine::MixerAudioDevice;

// Counts by level, so lines of other levels in the capture do not disturb the tests that expect an
// exact number of warnings.
int Warnings(const LogCapture& capture) {
    int count = 0;
    for (const auto& line : capture.Lines())
        count += line.level == LogLevel::Warning;
    return count;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change. An unset variable leaves old_ empty, which is different from one
    // set to an empty string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // A variable that did not exist before is removed again rather than left empty, so later tests
    // see the environment as it was.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Borrowed, not copied: the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(MixerAudioDevice, LoadsAndPlaysEveryGameClip) {
    // Starts before the device is built, so warnings from opening it count too.
    LogCapture capture;
    MixerAudioDevice device(audiotest::GameSoundsFolder());
    ASSERT_TRUE(device.IsOpen()) << "the dummy driver should open";

    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(audiotest::GameSoundsFolder())) {
        const std::string name = entry.path().stem().string();
        AudioClipPtr clip = device.LoadClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Name(), name);
        device.PlayOneShot(clip, 0.5f);
        ++played;
    }
    // Without a lower bound an empty folder would pass, since the loop would check nothing.
    // Sixteen is the fifteen effects plus the music track.
    EXPECT_GE(played, 16);
    EXPECT_EQ(device.PlaysStarted(), played);
    EXPECT_EQ(Warnings(capture), 0);
}

// PlaysStarted counts starts, not sounds still playing, so it must reach 40 even if later plays
// have to take channels from earlier ones.
TEST(MixerAudioDevice, MoreEffectsThanChannelsAllStart) {
    MixerAudioDevice device(audiotest::GameSoundsFolder());
    ASSERT_TRUE(device.IsOpen());
    auto clip = device.LoadClip("UI_fx_water_worldtree");
    ASSERT_TRUE(clip);
    for (int i = 0; i < 40; ++i)
        device.PlayOneShot(clip, 1.f);
    EXPECT_EQ(device.PlaysStarted(), 40);
}

// Muting and playing are separate states: a muted track still reports that it is playing, and only
// StopMusic ends it.
TEST(MixerAudioDevice, MusicPlaysOnThroughMuteUntilStopped) {
    MixerAudioDevice device(audiotest::GameSoundsFolder());
    ASSERT_TRUE(device.IsOpen());
    auto music = device.LoadClip("Music_main_loop");
    ASSERT_TRUE(music);

    device.PlayMusic(music, true);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(device.PlaysStarted(), 1);
    device.PlayMusic(music, true);  // already playing: not restarted
    EXPECT_EQ(device.PlaysStarted(), 1);

    device.SetMusicMuted(true);
    EXPECT_TRUE(device.IsMusicMuted());
    EXPECT_TRUE(device.IsMusicPlaying());
    device.SetMusicMuted(false);
    EXPECT_FALSE(device.IsMusicMuted());

    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
    device.PlayMusic(nullptr, true);
    EXPECT_FALSE(device.IsMusicPlaying());
}

TEST(MixerAudioDevice, VolumesAreClamped) {
    MixerAudioDevice device(audiotest::GameSoundsFolder());
    // Pairs of the volume given and the volume kept: 1.5 becomes 1 and -0.2 becomes 0. NAN needs
    // care of its own, because it compares false with both bounds and would slip through a plain
    // clamp; it must end as 0.
    const float cases[][2] = {{0.5f, 0.5f}, {1.5f, 1.f}, {-0.2f, 0.f}, {NAN, 0.f}};
    for (const auto& [given, kept] : cases) {
        device.SetEffectsVolume(given);
        device.SetMusicVolume(given);
        EXPECT_EQ(device.EffectsVolume(), kept) << given;
        EXPECT_EQ(device.MusicVolume(), kept) << given;
    }
}

TEST(MixerAudioDevice, WithoutSoundCardStaysSilentWithOneWarning) {
    LogCapture capture;
    // Set before the device is built, since the driver is chosen when audio opens. Being declared
    // first, it also restores the variable only after the device is gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "tessel_no_such_driver");
    MixerAudioDevice device(audiotest::GameSoundsFolder());
    EXPECT_FALSE(device.IsOpen());

    // Clips still resolve by name, so the game behaves the same; it is just not heard.
    auto clip = device.LoadClip("GameUI_button_click");
    ASSERT_TRUE(clip);
    device.PlayOneShot(clip, 0.5f);
    device.PlayMusic(clip, true);
    device.SetMusicMuted(true);
    EXPECT_FALSE(device.IsMusicPlaying());
    // The mute flag is remembered even though there is no music to mute.
    EXPECT_TRUE(device.IsMusicMuted());
    EXPECT_EQ(device.PlaysStarted(), 0);
    // Failing to open gives the one warning; the load, the plays and the mute after it must add
    // none.
    EXPECT_EQ(Warnings(capture), 1);
    EXPECT_EQ(capture.Count("playing silently"), 1);
}

TEST(MixerAudioDevice, SecondOpenDeviceStaysSilent) {
    MixerAudioDevice first(audiotest::GameSoundsFolder());
    ASSERT_TRUE(first.IsOpen());
    // Created after the first device, so it holds only what the second one logs.
    LogCapture capture;
    {
        MixerAudioDevice second(audiotest::GameSoundsFolder());
        EXPECT_FALSE(second.IsOpen());
        EXPECT_EQ(Warnings(capture), 1);
    }
    // The first one is untouched by the second going away.
    first.PlayOneShot(first.LoadClip("GameUI_openpopup"), 0.3f);
    EXPECT_EQ(first.PlaysStarted(), 1);
}

TEST(MixerAudioDevice, DamagedClipGivesOneWarningAndNoSound) {
    audiotest::SoundFolder folder;
    // The file begins with a RIFF tag but has no usable wave data, so the lookup by name succeeds
    // and the decoding fails.
    folder.AddFile("Broken.wav", "RIFF\x10\0\0\0WAVEfmt garbage that is not a wave file");
    LogCapture capture;
    MixerAudioDevice device(folder.Path());
    ASSERT_TRUE(device.IsOpen());

    EXPECT_FALSE(device.LoadClip("Broken"));
    // Another spelling of the same file: the failure is remembered for the file, so it does not
    // warn again.
    EXPECT_FALSE(device.LoadClip("broken"));
    device.PlayOneShot(nullptr, 1.f);
    EXPECT_EQ(Warnings(capture), 1);
    EXPECT_EQ(capture.Count("Broken.wav"), 1);
    EXPECT_EQ(device.PlaysStarted(), 0);
}

TEST(MixerAudioDevice, ClipsOutliveTheirDevice) {
    AudioClipPtr kept;
    AudioClipPtr dropped;
    {
        MixerAudioDevice device(audiotest::GameSoundsFolder());
        kept = device.LoadClip("GameUI_closepopup");
        dropped = device.LoadClip("GameUI_openpopup");
        ASSERT_TRUE(kept && dropped);
        // This clip may still be sounding when the device closes at the end of the block, and it
        // must stay usable afterwards.
        device.PlayOneShot(kept, 1.f);
    }
    EXPECT_EQ(kept->Name(), "GameUI_closepopup");
    dropped.reset();  // freed with no mixer open

    // The next device has the same format, so an older clip still plays on it.
    MixerAudioDevice next(audiotest::GameSoundsFolder());
    next.PlayOneShot(kept, 1.f);
    EXPECT_EQ(next.PlaysStarted(), 1);
    kept.reset();  // freed while it plays
}

}  // namespace
