#pragma once
// The real audio device, over SDL2_mixer. It opens the sound card once, at construction; when
// that fails (no sound card, no driver) it logs one warning and stays silent: clips still load by
// name so the game runs the same, but nothing is heard. Only one may be open at a time; a second
// one made while the first lives is silent too.
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"

namespace engine {

class MixerAudioDevice final : public AudioDevice {
public:
    explicit MixerAudioDevice(std::filesystem::path soundsFolder);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    AudioClipPtr LoadClip(std::string_view name) override;
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override;
    void PlayMusic(const AudioClipPtr& clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicMuted(bool muted) override;
    bool IsMusicMuted() const override { return musicMuted_; }
    void SetEffectsVolume(float volume) override { effectsVolume_ = ClampVolume(volume); }
    float EffectsVolume() const override { return effectsVolume_; }
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }

    // False when the sound card could not be opened and the device is silent.
    bool IsOpen() const { return open_; }
    // Sounds the mixer accepted since construction (effects and music); tests check this because
    // the mixer plays in real time and a short clip may already be over when they look.
    int PlaysStarted() const { return playsStarted_; }

private:
    AudioClipPtr LoadFile(const ClipFile& file);
    void ApplyMusicVolume();
    void WarnPlayFailedOnce();

    ClipLibrary clips_;
    bool open_ = false;
    bool audioSubsystem_ = false;
    bool musicMuted_ = false;
    bool playFailureLogged_ = false;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
    int playsStarted_ = 0;
    AudioClipPtr music_;
    bool musicLoops_ = false;
};

}  // namespace engine
