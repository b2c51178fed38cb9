#pragma once
// Where the chopping game's trees stand. A map of the second version lists its trees (and big
// trees) cell by cell: each is made by the map builder from its kind and stands on its cell. A
// map of the first version has none: copies of the catalogue's big-tree and tree templates
// stand on free cells drawn at random, one level above the ground.
#include <cstdint>
#include <vector>

#include "engine/base/Random.h"
#include "minigames/chopping/TreeTile.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileData.h"
#include "minigames/tilemap/WorldData.h"

namespace Dravik::Tessel::ChoppingTreePlacement {

inline constexpr int kTreeLevel = 1;

struct Healths {
    std::int32_t tree = 1;
    std::int32_t stump = 1;
};

// Places every cell of `cells` (each drawn at random from those left, so the draw sets only the
// order of the result) through the builder's SpawnTile, at the cell's (x, y, z), with the given
// healths. A cell the builder cannot make, or that does not make a tree, is logged ("cannot find
// tiles prefab" and the cell) and skipped.
std::vector<TreeTile*> PlaceCells(MapGenerator& builder, std::vector<TileData> cells,
                                  Healths healths, engine::Random& random);

// The cells of `data` free for a tree: obj 0 and not water (kinds 7 to 10), in map order; one
// debug line per cell.
std::vector<TileData> FreeCells(const WorldData& map);

// Places `count` copies of the catalogue's `kind` template, each on a cell drawn from `freeCells`
// and removed from it, at (x, y, kTreeLevel). The caller has checked there are enough cells.
// Without the template: "Cannot generate <kind>" and nothing placed.
std::vector<TreeTile*> PlaceCopies(MapGenerator& builder, TileEnum kind, int count,
                                   std::vector<TileData>& freeCells, Healths healths,
                                   engine::Random& random);

}  // namespace Dravik::Tessel::ChoppingTreePlacement
