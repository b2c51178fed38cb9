#pragma once
// What the game plays sound through: one-shot effects layered freely, and one music source.
// Main thread only. Volumes are 0..1 and clamped; anything else (NaN included) reads as 0.
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Finds `<sounds folder>/<name>.wav` or `.ogg`, the name matched ignoring case. A missing or
    // unreadable clip gives null and one warning per name; clips are cached, so asking again is
    // cheap.
    virtual AudioClipPtr LoadClip(std::string_view name) = 0;

    // Plays the clip once at effects volume × volumeScale. A null clip plays nothing.
    virtual void PlayOneShot(const AudioClipPtr& clip, float volumeScale) = 0;

    // Starts the clip on the music source, replacing what plays there. Asking for the clip that is
    // already playing keeps it going rather than restarting it. A null clip changes nothing.
    virtual void PlayMusic(const AudioClipPtr& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;

    // A muted music source keeps playing silently, so unmuting resumes where the music is.
    virtual void SetMusicMuted(bool muted) = 0;
    virtual bool IsMusicMuted() const = 0;

    virtual void SetEffectsVolume(float volume) = 0;
    virtual float EffectsVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
};

// Volumes outside 0..1 are clamped; NaN becomes 0.
inline float ClampVolume(float volume) {
    if (!(volume > 0.f)) return 0.f;
    return volume > 1.f ? 1.f : volume;
}

}  // namespace engine
