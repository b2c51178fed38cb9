#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Channel 0 is the music source; the others take one-shot effects, the oldest giving way when
// all are busy.
constexpr int kMusicChannel = 0;
constexpr int kChannelCount = 16;
constexpr int kEffectsGroup = 1;

bool gMixerInUse = false;

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A clip of this device. It has no samples when the device is silent.
class MixerClip final : public AudioClip {
public:
    MixerClip(std::string name, std::filesystem::path path, Mix_Chunk* chunk)
        : AudioClip(std::move(name), std::move(path)), chunk_(chunk) {}
    Mix_Chunk* Chunk() const { return chunk_.get(); }

private:
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
};

Mix_Chunk* ChunkOf(const AudioClipPtr& clip) {
    auto* mine = dynamic_cast<const MixerClip*>(clip.get());
    return mine ? mine->Chunk() : nullptr;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path soundsFolder)
    : clips_(std::move(soundsFolder), [this](const ClipFile& file) { return LoadFile(file); }) {
    if (gMixerInUse) {
        Log::Warning("audio: the sound device is already open elsewhere; this one stays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound (") + SDL_GetError() + "); playing silently");
        return;
    }
    audioSubsystem_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: could not open the sound device (") + Mix_GetError() +
                     "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
        return;
    }
    // Ogg clips decode through the mixer's music decoders; a missing decoder only matters when an
    // .ogg clip is loaded, and that load reports it.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannelCount);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(kMusicChannel + 1, kChannelCount - 1, kEffectsGroup);
    open_ = true;
    gMixerInUse = true;
    ApplyMusicVolume();
}

MixerAudioDevice::~MixerAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        // Drop our references while the mixer is open; a clip still held elsewhere frees its
        // samples later, which the closed mixer allows (it no longer tracks any channel).
        music_.reset();
        clips_.Clear();
        Mix_CloseAudio();
        Mix_Quit();
        gMixerInUse = false;
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr MixerAudioDevice::LoadClip(std::string_view name) {
    return clips_.Load(name);
}

AudioClipPtr MixerAudioDevice::LoadFile(const ClipFile& file) {
    if (!open_) return std::make_shared<MixerClip>(file.name, file.path, nullptr);
    Mix_Chunk* chunk = Mix_LoadWAV(file.path.c_str());
    if (!chunk) {
        Log::Warning("audio: could not read sound clip " + file.path.string() + " (" +
                     Mix_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<MixerClip>(file.name, file.path, chunk);
}

void MixerAudioDevice::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    Mix_Chunk* chunk = open_ ? ChunkOf(clip) : nullptr;
    if (!chunk) return;
    // Pick the channel first so its volume is set before the mixer thread starts on it.
    int channel = Mix_GroupAvailable(kEffectsGroup);
    if (channel < 0) channel = Mix_GroupOldest(kEffectsGroup);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(effectsVolume_ * ClampVolume(volumeScale)));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        WarnPlayFailedOnce();
        return;
    }
    ++playsStarted_;
}

void MixerAudioDevice::PlayMusic(const AudioClipPtr& clip, bool loop) {
    Mix_Chunk* chunk = open_ ? ChunkOf(clip) : nullptr;
    if (!chunk) return;
    if (clip == music_ && loop == musicLoops_ && Mix_Playing(kMusicChannel)) return;
    Mix_HaltChannel(kMusicChannel);
    ApplyMusicVolume();
    if (Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0) < 0) {
        WarnPlayFailedOnce();
        music_.reset();
        return;
    }
    music_ = clip;
    musicLoops_ = loop;
    ++playsStarted_;
}

void MixerAudioDevice::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
    music_.reset();
}

bool MixerAudioDevice::IsMusicPlaying() const {
    return open_ && music_ && Mix_Playing(kMusicChannel) != 0;
}

void MixerAudioDevice::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    ApplyMusicVolume();
}

void MixerAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    ApplyMusicVolume();
}

void MixerAudioDevice::ApplyMusicVolume() {
    if (open_) Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MixerVolume(musicVolume_));
}

void MixerAudioDevice::WarnPlayFailedOnce() {
    if (playFailureLogged_) return;
    playFailureLogged_ = true;
    Log::Warning(std::string("audio: the mixer refused a sound (") + Mix_GetError() + ")");
}

}  // namespace engine
