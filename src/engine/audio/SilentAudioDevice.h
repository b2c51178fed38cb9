#pragma once
// A device that loads nothing and plays nothing: what Audio::Device() gives before the app
// installs a real one, so early or headless code can call it without checks.
#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice final : public AudioDevice {
public:
    AudioClipPtr LoadClip(std::string_view) override { return nullptr; }
    void PlayOneShot(const AudioClipPtr&, float) override {}
    void PlayMusic(const AudioClipPtr&, bool) override {}
    void StopMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
    bool IsMusicMuted() const override { return musicMuted_; }
    void SetEffectsVolume(float volume) override { effectsVolume_ = ClampVolume(volume); }
    float EffectsVolume() const override { return effectsVolume_; }
    void SetMusicVolume(float volume) override { musicVolume_ = ClampVolume(volume); }
    float MusicVolume() const override { return musicVolume_; }

private:
    bool musicMuted_ = false;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
};

}  // namespace engine
