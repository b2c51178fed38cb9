#include "core/ui/HapticsController.h"

#include "engine/audio/Haptics.h"

// Only the registered service owns the platform's haptics: a copy placed by a reloaded scene,
// destroyed as it wakes, must not release them.
void HapticsController::Start() {
    if (TryInstance() == this) engine::Haptics::Device().Setup();
}

void HapticsController::OnDisable() {
    if (TryInstance() == this) engine::Haptics::Device().Release();
}

void HapticsController::Light() {
    if (Instance().enableHaptics) engine::Haptics::Device().Light();
}

void HapticsController::Medium() {
    if (Instance().enableHaptics) engine::Haptics::Device().Medium();
}
