#pragma once
// The shapes of punches and shakes: offsets from a rest value that start and end at zero.
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Vector.h"

namespace engine {

struct PunchSettings {
    int vibrato = 10;      // swings per second
    float elasticity = 1;  // 0..1: how far each swing goes back past the rest value
};

struct ShakeSettings {
    int vibrato = 10;       // changes of direction per second
    float randomness = 90;  // degrees (0..180) each new direction may turn away from straight back
    bool snapping = false;  // values rounded to whole units
    bool fadeOut = true;    // the strength falls to zero towards the end
};

// Offset at normalised time `t` of a punch of `punch` lasting `duration` seconds: it springs
// towards `punch`, swings back and forth with falling strength, and is zero at t = 0 and t = 1.
Vec3 PunchOffset(Vec3 punch, float t, float duration, const PunchSettings& settings);

// The corner offsets of a shake lasting `duration` seconds, evenly spaced in time: the first and
// the last are zero; a shake moves in straight lines between them. Each direction turns about
// 180 degrees from the previous one, give or take the randomness; the strength scales each axis.
std::vector<Vec3> ShakeOffsets(Vec3 strength, float duration, const ShakeSettings& settings,
                               Random& random);
// The offset at normalised time `t` along such corners.
Vec3 ShakeOffsetAt(const std::vector<Vec3>& corners, float t);

}  // namespace engine
