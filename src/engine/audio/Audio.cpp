/*
 * Holds the process-wide device in a function-local static, built on first use, so Device() has
 * something to return however early it is called.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioDevice.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    return device;
}

}  // namespace

AudioDevice& Audio::Device() {
    return *Installed();
}

std::unique_ptr<AudioDevice> Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<SilentAudioDevice>();
    // After the swap `device` owns the old one; references from Device() last only while the
    // caller keeps it.
    std::swap(device, Installed());
    return device;
}

}  // namespace engine
