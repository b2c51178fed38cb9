#pragma once
// Per-property timing of a visual state's transitions.
#include <vector>

#include "engine/math/Vector.h"

namespace vask::vs2 {

enum class OverrideType { None = 0, Curve = 1, PercentOnLifeTime = 2, MinMax = 3 };

struct AnimOverrideData {
    // With type PercentOnLifeTime: the new state's weight at which the property switches from
    // the previous state's value to the new one's.
    float PercentOnLifeTime = 0;
    // Authoring keys (time, value); the blend does not read them.
    std::vector<engine::Vec2> curve;
    OverrideType type = OverrideType::None;
    // The property's window within the transition, as fractions of it: it keeps its old value
    // before `min` and has its new one from `max` on.
    float min = 0;
    float max = 1;

    bool HasWindow() const { return min > 0 || max < 1; }
};

}  // namespace vask::vs2
