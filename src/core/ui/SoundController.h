#pragma once
// The app's sound service: interface effects by EnumSound, and the music source. Whether effects
// and music are on is kept in the preference store ("IsSound", "IsMusic": 1 on, anything else
// off; a missing key reads as on). Lives for the whole run (a copy placed by a reloaded scene is
// destroyed at wake). Main thread only.
#include <map>
#include <vector>

#include "core/foundation/SingletonMonoDontDestory.h"
#include "core/ui/EnumSound.h"
#include "engine/audio/AudioClip.h"

class SoundController : public SingletonMonoDontDestory<SoundController> {
public:
    static constexpr float kEffectVolume = 0.5f;
    static constexpr float kClickVolume = 0.3f;

    // The effect clips, one per EnumSound member, matched by asset name (ignoring case) at start.
    // Left empty, the service takes the app's clip set (DefaultClips) when it starts.
    std::vector<engine::AudioClipPtr> clips;
    // What the music source plays, looped, from the start; none keeps it silent.
    engine::AudioClipPtr musicClip;

    // The app's clip set: every EnumSound member's clip from the audio device.
    static std::vector<engine::AudioClipPtr> DefaultClips();

    int IsSound() const { return isSound; }
    // Stores the value in "IsSound" too.
    void SetIsSound(int value);
    int IsMusic() const { return isMusic; }
    // Stores the value in "IsMusic" too, and mutes the music unless the value is 1.
    void SetIsMusic(int value);

    // Plays the effect once at volume 0.5 while effects are on.
    void PlaySoundOneShootMul(EnumSound sound);
    // The tap sound: GameUI_openpopup once at volume 0.3 while effects are on.
    void PlayClick();

    // The clip kept for a member, or null.
    engine::AudioClipPtr ClipOf(EnumSound sound) const;

    std::string typeName() const override { return "SoundController"; }

protected:
    void Start() override;

private:
    void Play(EnumSound sound, float volume);
    void FillClips();

    int isSound = 0;
    int isMusic = 0;
    std::map<EnumSound, engine::AudioClipPtr> clipsDict;
};
