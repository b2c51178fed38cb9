#pragma once
// A test device that plays nothing and records every call, so tests can assert what was played,
// how loud and when. Given a sounds folder it resolves names exactly like the real device (missing
// clips give null and a warning); without one, every valid name gives a clip.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"

namespace engine {

enum class AudioCallKind {
    OneShot,
    PlayMusic,
    StopMusic,
    MuteMusic,
    UnmuteMusic,
    EffectsVolume,
    MusicVolume
};

struct AudioCall {
    AudioCallKind kind;
    std::string clip;    // clip name, empty for calls without one or with a null clip
    float volume = 0.f;  // OneShot: the requested scale (clamped); volume calls: the new volume
    bool loop = false;   // PlayMusic only
    double time = 0.0;   // from the time source, seconds
};

class RecordingAudioDevice final : public AudioDevice {
public:
    // `now` stamps each call (e.g. a test clock's Now); without one every call is at time 0.
    explicit RecordingAudioDevice(std::filesystem::path soundsFolder = {},
                                  std::function<double()> now = {});

    AudioClipPtr LoadClip(std::string_view name) override;
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override;
    void PlayMusic(const AudioClipPtr& clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return !musicClip_.empty(); }
    void SetMusicMuted(bool muted) override;
    bool IsMusicMuted() const override { return musicMuted_; }
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume_; }
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }

    const std::vector<AudioCall>& Calls() const { return calls_; }
    // Only the one-shots that would have been heard (a null clip plays nothing and is not listed).
    std::vector<AudioCall> OneShots() const;
    int CountOneShots(std::string_view clipName) const;
    // Name of the clip on the music source, empty when none plays.
    const std::string& MusicClip() const { return musicClip_; }
    void Clear() { calls_.clear(); }

private:
    void Record(AudioCallKind kind, std::string clip = {}, float volume = 0.f, bool loop = false);

    ClipLibrary clips_;
    std::function<double()> now_;
    std::vector<AudioCall> calls_;
    std::string musicClip_;
    bool musicMuted_ = false;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
};

}  // namespace engine
