#pragma once
// The knobs every tween has, with their defaults. A tween can take them all at once
// (Tween::Set) or one by one through the handle's chainable setters.
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

// What happens at the end of each loop: start over, play backwards, or start over from where the
// previous loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// Game time follows the time scale (and stops at 0); real time ignores it.
enum class TimeMode { Game, Real };

struct TweenSettings {
    Ease ease = kDefaultEase;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0;
    float delay = 0;  // seconds before the first loop; not repeated by loops
    int loops = 1;    // -1: forever
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Game;
    bool relative = false;  // the end value is an offset from the start value
    bool autoKill = true;   // a finished tween is dropped; keep it to Restart it later
    TweenId id;
};

}  // namespace engine
