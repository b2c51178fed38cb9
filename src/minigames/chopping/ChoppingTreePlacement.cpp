/*
 * Chooses cells for the trees and puts trees on them, giving each its healths and its place on the
 * map. PlaceCells uses up a list of the map's own tree cells, while FreeCells and PlaceCopies work
 * together on a map without one. Both ways draw through Draw and finish through Stand, and both
 * return only the trees that were really placed, for the caller to wire up.
 */
#include "minigames/chopping/ChoppingTreePlacement.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Isometric.h"

namespace Dravik::Tessel::ChoppingTreePlacement {
namespace {

// The list must not be empty; both callers check that first. Range has to leave out its upper
// bound: with 3 cells it may give 0, 1 or 2. Erasing the drawn cell keeps a second tree from
// landing on it.
TileData Draw(std::vector<TileData>& cells, engine::Random& random) {
    const auto drawn = static_cast<std::ptrdiff_t>(random.Range(0, int(cells.size())));
    TileData cell = cells[size_t(drawn)];
    cells.erase(cells.begin() + drawn);
    return cell;
}

void Stand(TreeTile& tree, engine::Vec3 iso, Healths healths) {
    tree.Health = healths.tree;
    tree.TreeStumpHealth = healths.stump;
    auto* placement = tree.GetComponent<engine::IsoTransform>();
    // A tile that already has an IsoTransform keeps it, so no second one competes over the
    // position.
    if (!placement) placement = &tree.gameObject().AddComponent<engine::IsoTransform>();
    placement->setIsoPosition(iso);
}

}  // namespace

// The cells come by value because drawing empties the list; the map's own list stays whole.
std::vector<TreeTile*> PlaceCells(MapGenerator& builder, std::vector<TileData> cells,
                                  Healths healths, engine::Random& random) {
    std::vector<TreeTile*> placed;
    placed.reserve(cells.size());
    while (!cells.empty()) {
        const TileData cell = Draw(cells, random);
        Tile* tile = builder.SpawnTile(cell);
        auto* tree = dynamic_cast<TreeTile*>(tile);
        // Null covers both a tile the builder could not make and a tile that is no tree.
        if (!tree) {
            // A kind whose template is no tree stands in the way of nothing: it goes.
            if (tile) engine::Destroy(&tile->gameObject());
            std::string json;
            cell.AppendJson(json);
            engine::Log::Error("cannot find tiles prefab " + json);
            continue;
        }
        Stand(*tree, {float(cell.x), float(cell.y), float(cell.z)}, healths);
        placed.push_back(tree);
    }
    return placed;
}

std::vector<TileData> FreeCells(const WorldData& map) {
    std::vector<TileData> free;
    const std::string water = TileEnumName(TileEnum::Water_1);
    for (const TileData& cell : map.data) {
        engine::Log::Info(std::to_string(cell.obj) + "  " + TileEnumName(cell.tile) + "  " + water);
        const auto number = TileNumber(cell.tile);
        // Kinds 6 and 11 pass, 7 and 10 do not; a cell whose obj is not 0 is taken.
        if (cell.obj == 0 && (number < 7 || number > 10)) free.push_back(cell);
    }
    return free;
}

std::vector<TreeTile*> PlaceCopies(MapGenerator& builder, TileEnum kind, int count,
                                   std::vector<TileData>& freeCells, Healths healths,
                                   engine::Random& random) {
    std::vector<TreeTile*> placed;
    // A count of 0 or less returns before the template is looked up, so a catalogue without that
    // kind logs no error when none is wanted.
    if (count <= 0) return placed;
    Tile* original = builder.tileObject ? builder.tileObject->GetTile(kind) : nullptr;
    if (!dynamic_cast<TreeTile*>(original)) {
        engine::Log::Error("Cannot generate " + TileEnumName(kind));
        return placed;
    }
    // Running out of cells ends the loop early, so fewer than count trees may come back.
    for (int i = 0; i < count && !freeCells.empty(); ++i) {
        const TileData cell = Draw(freeCells, random);
        engine::GameObject& copy = engine::Instantiate(original->gameObject(), &builder.tileRoot());
        copy.SetActive(true);
        auto* tree = copy.GetComponent<TreeTile>();
        if (!tree) continue;
        tree->tile = kind;
        Stand(*tree, {float(cell.x), float(cell.y), float(kTreeLevel)}, healths);
        placed.push_back(tree);
    }
    return placed;
}

}  // namespace Dravik::Tessel::ChoppingTreePlacement
