#pragma once
// The chopping tool in use: health taken per hit from a tree and from a stump, and whether big
// trees' stumps can be chopped.
#include <cstdint>

namespace Dravik::Tessel {

struct ChoppingWeapon {
    std::int32_t Power = 1;
    std::int32_t RootPower = 1;
    bool ChoppingBigRoot = false;
};

}  // namespace Dravik::Tessel
