#pragma once
// Where the chest game puts its chests: on free grass cells of the map (a `data` cell of kind
// Grass_2 with obj 0), each chest on a cell of its own drawn at random, one level above the
// ground.
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/VectorInt.h"
#include "minigames/chest/TreasureChestTile.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/WorldData.h"

namespace TreasureChestPlacement {

inline constexpr int kChestLevel = 1;

// The free cells of the map as (x, y), in the order of its `data` list.
std::vector<engine::Vec2Int> FreeCells(const WorldData& map);

// Places `amount` copies of `prefab` under the builder's tile parent, each on a cell drawn
// uniformly from `freeCells` and removed from it, at tile position (x, y, kChestLevel); returns
// them in placing order. With fewer free cells than asked, every cell gets a chest and the
// shortfall is logged; an amount of 0 or less places none.
std::vector<TreasureChestTile*> Place(MapGenerator& builder, const TreasureChestTile& prefab,
                                      std::vector<engine::Vec2Int> freeCells, int amount,
                                      engine::Random& random);

}  // namespace TreasureChestPlacement
