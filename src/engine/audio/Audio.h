#pragma once
// The process-wide audio device. The app installs a MixerAudioDevice at start (and resets it
// before SDL shuts down); tests install a RecordingAudioDevice. Until then a silent device
// answers. Main thread only.
#include <memory>
#include <utility>

#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    static AudioDevice& Device();
    // Installs `device` (null puts the silent one back) and hands back the one it replaces.
    static std::unique_ptr<AudioDevice> SetDevice(std::unique_ptr<AudioDevice> device);
};

// Installs a device of type T for its own lifetime and puts the previous device back after.
template <class T>
class ScopedAudioDevice {
public:
    template <class... Args>
    explicit ScopedAudioDevice(Args&&... args) {
        auto device = std::make_unique<T>(std::forward<Args>(args)...);
        device_ = device.get();
        previous_ = Audio::SetDevice(std::move(device));
    }
    ~ScopedAudioDevice() { Audio::SetDevice(std::move(previous_)); }
    ScopedAudioDevice(const ScopedAudioDevice&) = delete;
    ScopedAudioDevice& operator=(const ScopedAudioDevice&) = delete;

    T& operator*() const { return *device_; }
    T* operator->() const { return device_; }

private:
    T* device_;
    std::unique_ptr<AudioDevice> previous_;
};

}  // namespace engine
