/*
 * Grows a random island outward from a rectangle of land, one cell at a time, and hands it to a
 * map builder as JSON. After the size check, GrowIsland marks the core on a grid and Grow adds
 * neighbours of existing land until a drawn total is met. The grid answers questions of adjacency
 * and extent while the cell list is the result, so both must be updated together. The draws share
 * the `random` member, so earlier calls influence which island comes next.
 */
#include "tools/maps/WorldMapGenerator.h"

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"

namespace {

std::string Size(engine::Vec2Int v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

}  // namespace

// Together the two tests bound both sizes: core is at least 0, max is at most kLargestSize and no
// smaller than core. A negative max is caught by the second test. GrowIsland relies on this for
// its grid sizes.
bool WorldMapGenerator::Refuses(engine::Vec2Int core, engine::Vec2Int max) {
    if (core.x < 0 || core.y < 0 || max.x > kLargestSize || max.y > kLargestSize) {
        engine::Log::Error("Island: sizes must lie between 0 and " + std::to_string(kLargestSize) +
                           ", not core " + Size(core) + " max " + Size(max));
        return true;
    }
    if (max.x < core.x || max.y < core.y) {
        engine::Log::Error("Island: the maximum " + Size(max) + " is below the core " + Size(core));
        return true;
    }
    return false;
}

WorldData WorldMapGenerator::Generate() {
    WorldData map;
    map.data = GenerateModule2(large.core, large.max, large.holes);
    // The bridge shares x and y with the land cell it was found on, which stays in the list.
    // Refused sizes give an empty list, so the bridge error follows and an empty map goes to the
    // builder.
    if (auto bridge = getRandomBridge(map.data))
        map.data.push_back({bridge->x, bridge->y, 0, TileEnum::Water_1, 1});
    else
        engine::Log::Error("Cannot find bridge");
    if (!mapGenerator) {
        engine::Log::Error("Island: no map builder to show it");
        return map;
    }
    engine::GameObject& root = mapGenerator->tileRoot();
    // Counting down keeps the remaining indices valid while children disappear.
    for (int i = root.childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(&root.child(i));
    mapGenerator->Generate(map.ToJson());
    return map;
}

void WorldMapGenerator::Grow(Grid& grid, std::vector<engine::Vec2Int>& free, int count,
                             const ModuleConfig* extent, std::vector<TileData>& cells) {
    std::vector<size_t> candidates;
    int grown = 0;
    while (grown < count) {
        // Drawing among the free cells until one touches land is the same as drawing among
        // those that touch it; drawing from them directly ends when there are none.
        candidates.clear();
        for (size_t i = 0; i < free.size(); ++i) {
            if (checkConnection(grid, {free[i].x, free[i].y, 0, {}, 0})) candidates.push_back(i);
        }
        if (candidates.empty()) {
            engine::Log::Warning("Island: no free cell touches the land; it stops at " +
                                 std::to_string(grown) + " of " + std::to_string(count) +
                                 " grown cells");
            break;
        }
        size_t pick = candidates[static_cast<size_t>(random.Range(0, int(candidates.size())))];
        engine::Vec2Int cell = free[pick];
        // The cell leaves the free list even when the extent test turns it down. Land is never
        // removed, so a cell that stretches the island too far now would do so later as well, and
        // the shrinking list makes the loop end.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        if (extent && checkOutOfConfig(grid, cell.x, cell.y, *extent)) continue;
        grid[size_t(cell.x)][size_t(cell.y)] = true;
        cells.push_back({cell.x, cell.y, 0, TileEnum::Grass_1, 0});
        ++grown;
    }
    // Without this condition an island that could not grow would have a core cell changed, or an
    // empty list accessed.
    if (grown > 0) cells.back().tile = TileEnum::Stone_2;
}

std::vector<TileData> WorldMapGenerator::GrowIsland(int rows, int columns, engine::Vec2Int corner,
                                                    engine::Vec2Int core, engine::Vec2Int max,
                                                    const ModuleConfig* extent) {
    Grid grid(size_t(rows), std::vector<bool>(size_t(columns), false));
    std::vector<TileData> cells;
    std::vector<engine::Vec2Int> free;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            bool inCore =
                r >= corner.y && r < corner.y + core.y && c >= corner.x && c < corner.x + core.x;
            if (inCore) {
                grid[size_t(r)][size_t(c)] = true;
                cells.push_back({r, c, 0, TileEnum::Grass_1, 0});
            } else {
                free.push_back({r, c});
            }
        }
    }
    // Core 2 x 2 and max 4 x 4 draw a total from 5 to 16, so 1 to 12 cells are grown. Equal sizes
    // draw nothing and return the bare core. A core with a zero side holds no land to touch, so
    // growth ends at once.
    const int coreCells = core.x * core.y, most = max.x * max.y;
    int total = most > coreCells ? random.Range(coreCells + 1, most + 1) : coreCells;
    Grow(grid, free, total - coreCells, extent, cells);
    return cells;
}

std::vector<TileData> WorldMapGenerator::GenerateModule2(engine::Vec2Int core, engine::Vec2Int max,
                                                         engine::Vec2Int holes) {
    if (Refuses(core, max)) return {};
    ModuleConfig extent{core, max, holes};
    // The margin on each side is max - core: core 2 x 2 and max 4 x 4 give a 6 x 6 grid with the
    // core at rows and columns 2 and 3.
    return GrowIsland(2 * max.y - core.y, 2 * max.x - core.x, {max.x - core.x, max.y - core.y},
                      core, max, &extent);
}

std::vector<TileData> WorldMapGenerator::GenerateModule(engine::Vec2Int core, engine::Vec2Int max,
                                                        engine::Vec2Int /*holes*/) {
    if (Refuses(core, max)) return {};
    // Here the grid itself has the maximum size and so limits the growth, which can only go toward
    // larger rows and columns.
    return GrowIsland(max.y, max.x, {0, 0}, core, max, nullptr);
}

std::optional<TileData> WorldMapGenerator::getRandomBridge(const std::vector<TileData>& cells) {
    for (const TileData& cell : cells) {
        if (CanUseAsBridge(cells, cell)) return cell;
    }
    return std::nullopt;
}

bool WorldMapGenerator::CanUseAsBridge(const std::vector<TileData>& cells, const TileData& cell) {
    int missing = 0;
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (!haveTile(cells, cell.x + dx, cell.y + dy)) ++missing;
    }
    // In a full 2 x 2 block each cell has two neighbours and fails; a cell attached by one side,
    // or standing alone, passes.
    return missing >= 3;
}

bool WorldMapGenerator::haveTile(const std::vector<TileData>& cells, int x, int y) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const TileData& c) { return c.x == x && c.y == y; });
}

bool WorldMapGenerator::checkConnection(const Grid& grid, const TileData& cell) {
    for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        long r = long(cell.x) + dr, c = long(cell.y) + dc;
        if (r < 0 || c < 0 || r >= long(grid.size())) continue;
        const auto& row = grid[size_t(r)];
        if (c < long(row.size()) && row[size_t(c)]) return true;
    }
    return false;
}

bool WorldMapGenerator::checkOutOfConfig(const Grid& grid, int row, int column,
                                         const ModuleConfig& config) {
    // The candidate starts the ranges as if it were already land. With max.y 4 and land in rows 0
    // to 3, row 4 gives a difference of 4 and passes, while row 5 gives 5 and is refused.
    int minRow = row, maxRow = row, minColumn = column, maxColumn = column;
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            if (!grid[r][c]) continue;
            minRow = std::min(minRow, int(r));
            maxRow = std::max(maxRow, int(r));
            minColumn = std::min(minColumn, int(c));
            maxColumn = std::max(maxColumn, int(c));
        }
    }
    return maxRow - minRow > config.max.y || maxColumn - minColumn > config.max.x;
}

engine::Vec2Int WorldMapGenerator::MapMax(const std::vector<TileData>& cells) {
    engine::Vec2Int most{INT_MIN, INT_MIN};
    for (const TileData& cell : cells) {
        most.x = std::max(most.x, cell.x);
        most.y = std::max(most.y, cell.y);
    }
    return most;
}
