#pragma once
// Grows a random connected grass island from a core rectangle on a grid, puts a water cell on a
// loose end (the bridge) and shows the result through a map builder.
//
// The grid has 2 * max.y - core.y rows and 2 * max.x - core.x columns with the core in its
// middle; a cell's x is its row and its y its column. The island holds between one more than
// the core and max.x * max.y cells, and spans at most max.y rows and max.x columns beyond its
// first (largest minus smallest index). Growing stops early, with a log line, when no free cell
// touches the land within those spans.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileObject.h"
#include "minigames/tilemap/WorldData.h"
#include "tools/maps/ModuleConfig.h"

class WorldMapGenerator : public engine::Component {
public:
    using Grid = std::vector<std::vector<bool>>;  // [row][column], true for land

    // Sizes above this are refused: the grid growing it would take too long.
    static constexpr int kLargestSize = 64;

    WorldMapGenerator() = default;
    WorldMapGenerator(const WorldMapGenerator&) = default;

    std::shared_ptr<TileObject> tileObject;    // not read
    engine::Ref<engine::GameObject> iosWorld;  // not read
    engine::Ref<MapGenerator> mapGenerator;
    engine::Vec2Int core{}, max{}, holes{};  // not read
    ModuleConfig large{{2, 2}, {4, 4}, {}};
    ModuleConfig medium{};
    ModuleConfig small{};
    engine::Random random{1};

    // Makes an island from `large`, shows it through `mapGenerator` (its old tiles destroyed at
    // once) and gives the map.
    WorldData Generate();

    // The island's cells: the core row by row, then the grown cells in growth order, the last
    // grown one Stone_2. Empty (with an error line) for sizes it refuses.
    std::vector<TileData> GenerateModule2(engine::Vec2Int core, engine::Vec2Int max,
                                          engine::Vec2Int holes);
    // The older variant: the core in the grid's corner, no extent test.
    std::vector<TileData> GenerateModule(engine::Vec2Int core, engine::Vec2Int max,
                                         engine::Vec2Int holes);

    // The first cell in list order with at most one of its four neighbours on the island.
    static std::optional<TileData> getRandomBridge(const std::vector<TileData>& cells);
    static bool CanUseAsBridge(const std::vector<TileData>& cells, const TileData& cell);
    static bool haveTile(const std::vector<TileData>& cells, int x, int y);
    // A land cell beside (row, column) = (cell.x, cell.y); outside the grid counts as sea.
    static bool checkConnection(const Grid& grid, const TileData& cell);
    // Whether land at (row, column) would stretch the island beyond `config.max`.
    static bool checkOutOfConfig(const Grid& grid, int row, int column, const ModuleConfig& config);
    // The largest x and the largest y of the cells (the smallest integer for none).
    static engine::Vec2Int MapMax(const std::vector<TileData>& cells);

    std::string typeName() const override { return "WorldMapGenerator"; }

private:
    // Grows `count` cells into `grid` from `free`, appending them to `cells`.
    void Grow(Grid& grid, std::vector<engine::Vec2Int>& free, int count, const ModuleConfig* extent,
              std::vector<TileData>& cells);
    // A rows x columns grid with the core's cells from `corner` (column, row) as land, grown
    // to a drawn total.
    std::vector<TileData> GrowIsland(int rows, int columns, engine::Vec2Int corner,
                                     engine::Vec2Int core, engine::Vec2Int max,
                                     const ModuleConfig* extent);
    static bool Refuses(engine::Vec2Int core, engine::Vec2Int max);
};
