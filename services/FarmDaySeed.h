#pragma once

#include "services/World.h"

namespace services {

// The rest of the farm's day that no seed file describes: the shop's articles, the week of
// weathers, the shared world tree's water so far (past its first milestone) and, for every
// player, a reward of yesterday waiting on the tree.
void SeedFarmDay(World& world);

inline constexpr int kSeedTreeWater = 2300;

}  // namespace services
