/*
 * Sorts the clips into a map keyed by effect and plays them through the audio device, subject to
 * two stored switches. Start fills the map, starts the music and then applies the switches; until
 * then both are 0, so effects stay silent. Both play methods go through Play, which differs
 * between them only in the effect and the volume.
 */
#include "core/ui/SoundController.h"

#include <string>

#include "core/foundation/EnumHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr const char* kSoundKey = "IsSound";
constexpr const char* kMusicKey = "IsMusic";

}  // namespace

std::vector<engine::AudioClipPtr> SoundController::DefaultClips() {
    std::vector<engine::AudioClipPtr> set;
    // If the device returns null, the null stays in the set, and FillClips warns about it and
    // moves on.
    for (const auto& member : EnumMembers<EnumSound>::kList)
        set.push_back(engine::Audio::Device().LoadClip(member.name));
    return set;
}

void SoundController::Start() {
    // A copy placed by a reloaded scene is on its way out: the first service stays in charge.
    if (TryInstance() != this) return;
    FillClips();
    if (musicClip) engine::Audio::Device().PlayMusic(musicClip, true);
    auto& prefs = engine::Preferences::Main();
    // The setters write the value straight back, so a first run leaves 1 stored under both keys.
    // SetIsMusic comes after PlayMusic, so music that has just started is muted at once when the
    // stored value is not 1.
    SetIsSound(prefs.GetInt(kSoundKey, 1));
    SetIsMusic(prefs.GetInt(kMusicKey, 1));
}

// A bad clip set costs a warning per bad clip, never the whole service: the other effects
// still play.
void SoundController::FillClips() {
    if (clips.empty()) clips = DefaultClips();
    clipsDict.clear();
    for (const auto& clip : clips) {
        if (!clip) {
            engine::Log::Warning("SoundController: a clip of the set is missing; skipped");
            continue;
        }
        auto member = EnumHelper::ToEnum<EnumSound>(clip->Name());
        if (!member) {
            engine::Log::Warning("SoundController: clip \"" + clip->Name() +
                                 "\" names no sound effect; skipped");
            continue;
        }
        // emplace does not overwrite, so the order of `clips` decides which of two clips for one
        // effect is used.
        if (!clipsDict.emplace(*member, clip).second) {
            engine::Log::Warning("SoundController: a second clip for " +
                                 std::string(EnumName(*member)) + "; the first one is kept");
        }
    }
}

void SoundController::SetIsSound(int value) {
    isSound = value;
    engine::Preferences::Main().SetInt(kSoundKey, value);
}

void SoundController::SetIsMusic(int value) {
    isMusic = value;
    engine::Preferences::Main().SetInt(kMusicKey, value);
    engine::Audio::Device().SetMusicMuted(value != 1);
}

void SoundController::PlaySoundOneShootMul(EnumSound sound) {
    Play(sound, kEffectVolume);
}

void SoundController::PlayClick() {
    Play(EnumSound::GameUI_openpopup, kClickVolume);
}

engine::AudioClipPtr SoundController::ClipOf(EnumSound sound) const {
    auto it = clipsDict.find(sound);
    return it == clipsDict.end() ? nullptr : it->second;
}

void SoundController::Play(EnumSound sound, float volume) {
    // Tested before the lookup, so a missing clip is not logged while effects are off.
    if (isSound != 1) return;
    auto clip = ClipOf(sound);
    if (!clip) {
        engine::Log::Warning("SoundController: no clip for " + std::string(EnumName(sound)));
        return;
    }
    engine::Audio::Device().PlayOneShot(clip, volume);
}
