#pragma once
// What a drawn route node shows: whether the player may choose it now.
#include <cstdint>

namespace Dravik::Tessel {

enum class NodeStates : std::int32_t {
    Locked = 0,      // cannot be chosen
    Visited = 1,     // completed
    Attainable = 2,  // may be chosen now
};

}  // namespace Dravik::Tessel
