#pragma once
// The points of one flight path of the pick-ups, in the local space of the pick-up's parent.
#include <vector>

#include "engine/math/Vector.h"

namespace Dravik::Tessel {

struct Vec3Path {
    std::vector<engine::Vec3> path;
};

}  // namespace Dravik::Tessel
