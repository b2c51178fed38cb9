#pragma once
// Haptics over SDL: the first force-feedback device that can rumble, else the first game
// controller with rumble. With neither (most desktops) Setup logs one line and feedback does
// nothing.
#include "engine/audio/Haptics.h"

struct _SDL_Haptic;
struct _SDL_GameController;

namespace engine {

class SdlHaptics final : public Haptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override { Release(); }
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // True while set up with a device that rumbles.
    bool HasDevice() const { return haptic_ != nullptr || controller_ != nullptr; }

protected:
    void OnSetup() override;
    void OnRelease() override;
    void OnPlay(HapticPattern pattern) override;

private:
    bool subsystems_ = false;
    _SDL_Haptic* haptic_ = nullptr;
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
