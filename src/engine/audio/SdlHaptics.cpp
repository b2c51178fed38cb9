/*
 * Drives rumble through SDL: set-up picks one device, playing turns a pattern into a strength and
 * a duration for it, and release closes it. One set-up fills at most one of haptic_ and
 * controller_, because the controller search runs only while haptic_ is null. Playing with neither
 * does nothing.
 */
#include "engine/audio/SdlHaptics.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

struct Rumble {
    float strength;  // 0..1, force-feedback devices
    Uint16 lowMotor;
    Uint16 highMotor;  // game controllers
    Uint32 millis;
};

// A failure reads as a longer, softer buzz; a medium impact as one short firm knock.
Rumble RumbleFor(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Light:
            return {0.45f, 0x5000, 0x3000, 180};
        case HapticPattern::Medium:
            return {0.7f, 0xB000, 0x7000, 45};
    }
    // Reached for a value that no case handles; zero strength for zero time asks for no rumble.
    return {0.f, 0, 0, 0};
}

}  // namespace

void SdlHaptics::OnSetup() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Info(std::string("haptics: unavailable (") + SDL_GetError() + ")");
        return;
    }
    // Remembers that the start succeeded, so that release quits only what set-up began.
    subsystems_ = true;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        // SDL plays a simple rumble only after SDL_HapticRumbleInit, so a device that fails any of
        // these steps is closed and the search goes on.
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(haptic) == 0) {
            haptic_ = haptic;
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
    for (int i = 0; i < SDL_NumJoysticks() && !haptic_ && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            controller_ = controller;
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
    if (!HasDevice()) Log::Info("haptics: no rumble device; feedback is off");
}

void SdlHaptics::OnRelease() {
    if (haptic_) {
        SDL_HapticRumbleStop(haptic_);
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    // Comes after both handles are closed, since they belong to these subsystems. Clearing the
    // flag makes a repeated release harmless.
    if (subsystems_) {
        SDL_QuitSubSystem(kSubsystems);
        subsystems_ = false;
    }
}

void SdlHaptics::OnPlay(HapticPattern pattern) {
    const Rumble rumble = RumbleFor(pattern);
    if (haptic_) {
        SDL_HapticRumblePlay(haptic_, rumble.strength, rumble.millis);
    } else if (controller_) {
        SDL_GameControllerRumble(controller_, rumble.lowMotor, rumble.highMotor, rumble.millis);
    }
}

}  // namespace engine
