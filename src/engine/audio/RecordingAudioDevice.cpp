/*
 * Stands in for a real device by keeping the music, mute and volume state and appending an
 * AudioCall for each accepted request. Calls land in the order they were made, and the queries
 * filter that list. Loading a clip is not recorded.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

RecordingAudioDevice::RecordingAudioDevice(std::filesystem::path soundsFolder,
                                           std::function<double()> now)
    : clips_(std::move(soundsFolder),
             [](const ClipFile& file) {
                 // The file is never opened, so its contents do not matter here.
                 return std::make_shared<const AudioClip>(file.name, file.path);
             }),
      now_(std::move(now)) {}

AudioClipPtr RecordingAudioDevice::LoadClip(std::string_view name) {
    // Without a folder the cache is bypassed: two loads of one name give two distinct clips with
    // equal names.
    if (!clips_.Folder().empty()) return clips_.Load(name);
    if (!IsValidClipName(name)) {
        Log::Warning("audio: \"" + std::string(name) + "\" is not a sound clip name");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::string(name), std::filesystem::path());
}

void RecordingAudioDevice::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // The scale is stored alone: at effects volume 0.5, a scale of 0.8 is recorded as 0.8, not
    // 0.4.
    Record(AudioCallKind::OneShot, clip->Name(), ClampVolume(volumeScale));
}

void RecordingAudioDevice::PlayMusic(const AudioClipPtr& clip, bool loop) {
    if (!clip) return;
    // Nothing ends the music by itself, so even an unlooped clip counts as playing until
    // StopMusic(). Asking again for the same clip adds another record.
    musicClip_ = clip->Name();
    Record(AudioCallKind::PlayMusic, clip->Name(), musicVolume_, loop);
}

void RecordingAudioDevice::StopMusic() {
    musicClip_.clear();
    Record(AudioCallKind::StopMusic);
}

void RecordingAudioDevice::SetMusicMuted(bool muted) {
    // The clip name stays, so muted music still counts as playing.
    musicMuted_ = muted;
    Record(muted ? AudioCallKind::MuteMusic : AudioCallKind::UnmuteMusic);
}

void RecordingAudioDevice::SetEffectsVolume(float volume) {
    effectsVolume_ = ClampVolume(volume);
    Record(AudioCallKind::EffectsVolume, {}, effectsVolume_);
}

void RecordingAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    Record(AudioCallKind::MusicVolume, {}, musicVolume_);
}

std::vector<AudioCall> RecordingAudioDevice::OneShots() const {
    std::vector<AudioCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [](const AudioCall& call) { return call.kind == AudioCallKind::OneShot; });
    return out;
}

// The match is exact, case included: with a folder, Tap.wav loaded as "tap" is counted under
// "Tap".
int RecordingAudioDevice::CountOneShots(std::string_view clipName) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
        return c.kind == AudioCallKind::OneShot && c.clip == clipName;
    }));
}

void RecordingAudioDevice::Record(AudioCallKind kind, std::string clip, float volume, bool loop) {
    calls_.push_back(AudioCall{kind, std::move(clip), volume, loop, now_ ? now_() : 0.0});
}

}  // namespace engine
