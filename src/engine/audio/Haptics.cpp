/*
 * Guards the implementation's hooks with one flag, so OnSetup and OnRelease strictly alternate and
 * OnPlay runs only between them.
 */
#include "engine/audio/Haptics.h"

#include <utility>

#include "engine/audio/NullHaptics.h"

namespace engine {
namespace {

std::unique_ptr<Haptics>& Installed() {
    static std::unique_ptr<Haptics> device = std::make_unique<NullHaptics>();
    return device;
}

}  // namespace

void Haptics::Setup() {
    if (setUp_) return;
    OnSetup();
    // Set after the hook, so a Play made from inside OnSetup is dropped.
    setUp_ = true;
}

void Haptics::Release() {
    // Lets a destructor call Release() even if the owner already has.
    if (!setUp_) return;
    OnRelease();
    setUp_ = false;
}

void Haptics::Play(HapticPattern pattern) {
    if (setUp_) OnPlay(pattern);
}

Haptics& Haptics::Device() {
    return *Installed();
}

std::unique_ptr<Haptics> Haptics::SetDevice(std::unique_ptr<Haptics> device) {
    if (!device) device = std::make_unique<NullHaptics>();
    std::swap(device, Installed());
    return device;
}

}  // namespace engine
