/*
 * Picks the cells where chests may stand and puts copies of the chest prefab on them. FreeCells
 * filters the map, and Place uses up its own copy of that list, so the caller's cells stay as they
 * were.
 */
#include "minigames/chest/TreasureChestPlacement.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Isometric.h"

namespace TreasureChestPlacement {

std::vector<engine::Vec2Int> FreeCells(const WorldData& map) {
    std::vector<engine::Vec2Int> cells;
    for (const TileData& cell : map.data) {
        if (cell.obj == 0 && cell.tile == TileEnum::Grass_2) cells.push_back({cell.x, cell.y});
    }
    return cells;
}

std::vector<TreasureChestTile*> Place(MapGenerator& builder, const TreasureChestTile& prefab,
                                      std::vector<engine::Vec2Int> freeCells, int amount,
                                      engine::Random& random) {
    std::vector<TreasureChestTile*> placed;
    if (amount <= 0) return placed;
    if (size_t(amount) > freeCells.size()) {
        engine::Log::Error("Not enough free cells for treasure chests: " + std::to_string(amount) +
                           " asked, " + std::to_string(freeCells.size()) + " placed");
        // Lowering the amount to the cell count keeps the list from running empty in the loop
        // below.
        amount = int(freeCells.size());
    }
    for (int i = 0; i < amount; ++i) {
        // The draw is used directly as an index, so the upper bound has to be exclusive. With 3
        // cells and 2 chests the draws are from 0 to 2, then from 0 to 1, because the used cell is
        // erased.
        const size_t drawn = size_t(random.Range(0, int(freeCells.size())));
        const engine::Vec2Int cell = freeCells[drawn];
        freeCells.erase(freeCells.begin() + std::ptrdiff_t(drawn));

        engine::GameObject& object = engine::Instantiate(prefab.gameObject(), &builder.tileRoot());
        // The copy is switched on explicitly, whatever the active state of the prefab.
        object.SetActive(true);
        auto* iso = object.GetComponent<engine::IsoTransform>();
        if (!iso) iso = &object.AddComponent<engine::IsoTransform>();
        iso->setIsoPosition({float(cell.x), float(cell.y), float(kChestLevel)});
        if (auto* chest = object.GetComponent<TreasureChestTile>()) placed.push_back(chest);
    }
    return placed;
}

}  // namespace TreasureChestPlacement
