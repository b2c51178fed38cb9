/*
 * Checks the island generator, which grows land cell by cell at random around a rectangular core
 * and then picks a loose end as the place for a bridge. Growth is tested by properties that must
 * hold for many seeds, not by fixed results, and a test that needs a repeatable island seeds the
 * generator's random source just before the call. The fixture wires the generator to a
 * MapGenerator, which Generate fills with the tiles of the finished island.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"
#include "tools/maps/WorldMapGenerator.h"

namespace {

using engine::Vec2Int;

// Every cell reaches every other through side neighbours.
bool Connected(const std::vector<TileData>& cells) {
    // No cells count as connected; the early return also keeps cells[0] below from reading an
    // empty vector.
    if (cells.empty()) return true;
    // As sets, both collapse repeated positions, so the final size comparison counts distinct
    // cells. Duplicates need their own check in the test.
    std::set<std::pair<int, int>> all, seen;
    for (const auto& c : cells)
        all.insert({c.x, c.y});
    std::queue<std::pair<int, int>> next;
    next.push({cells[0].x, cells[0].y});
    seen.insert(next.front());
    while (!next.empty()) {
        auto [x, y] = next.front();
        next.pop();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            std::pair<int, int> n{x + dx, y + dy};
            // insert reports false for a cell already seen, so each cell is queued at most once
            // and the loop ends.
            if (all.count(n) && seen.insert(n).second) next.push(n);
        }
    }
    return seen.size() == all.size();
}

// Here x counts columns and y counts rows, while a generated TileData keeps its row in x and its
// column in y. A core of {3, 1} is therefore one row of three cells, which differ in their y.
struct IslandCase {
    Vec2Int core, max;
};

class WorldMapGeneratorTest : public ::testing::Test {
protected:
    // The builder gets its tile templates and the generator gets its builder here, before any test
    // calls Generate. gtest makes a new fixture for every test, so no test sees the seed or tiles
    // of another.
    void SetUp() override {
        test.engine();
        auto& object = engine::GameObject::Create("Island");
        builder = &object.AddComponent<MapGenerator>();
        builder->tileObject = TileCatalogue::Load(engine::GameObject::Create("Templates"), nullptr);
        island = &object.AddComponent<WorldMapGenerator>();
        island->mapGenerator = builder;
    }

    engine::TestEngine test;
    MapGenerator* builder = nullptr;
    WorldMapGenerator* island = nullptr;
};

TEST_F(WorldMapGeneratorTest, GrowsConnectedIslandsWithinTheirSizes) {
    const IslandCase cases[] = {
        {{2, 2}, {4, 4}}, {{3, 1}, {6, 2}}, {{1, 4}, {3, 5}}, {{1, 1}, {7, 1}}};
    for (const auto& c : cases) {
        // The grid leaves max - core free cells on both sides of the core. For core 2 and max 4 it
        // is 2 * 4 - 2 = 6 wide, and the core takes indices 2 and 3.
        const int rows = 2 * c.max.y - c.core.y, columns = 2 * c.max.x - c.core.x;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            island->random.Seed(seed);
            engine::LogCapture log;
            auto cells = island->GenerateModule2(c.core, c.max, {});
            SCOPED_TRACE(testing::Message() << "core " << c.core.x << "," << c.core.y << " max "
                                            << c.max.x << "," << c.max.y << " seed " << seed);
            // The core comes first, row by row, in the middle of the grid.
            std::vector<TileData> core;
            // For core {3, 1} and max {6, 2} this gives row 1 and columns 3 to 5.
            for (int r = c.max.y - c.core.y; r < c.max.y; ++r) {
                for (int col = c.max.x - c.core.x; col < c.max.x; ++col)
                    core.push_back({r, col, 0, TileEnum::Grass_1, 0});
            }
            // Has to stop the test on failure: std::equal below reads core.size() elements from
            // cells without knowing where cells ends.
            ASSERT_GE(cells.size(), core.size());
            EXPECT_TRUE(std::equal(core.begin(), core.end(), cells.begin()));

            // In these cases the maximum is larger than the core, so at least one cell must grow.
            EXPECT_GE(int(cells.size()), c.core.x * c.core.y + 1);
            EXPECT_LE(int(cells.size()), c.max.x * c.max.y);
            EXPECT_TRUE(Connected(cells));
            std::set<std::pair<int, int>> unique;
            int minR = rows, maxR = -1, minC = columns, maxC = -1;
            for (const auto& cell : cells) {
                unique.insert({cell.x, cell.y});
                EXPECT_TRUE(cell.x >= 0 && cell.x < rows && cell.y >= 0 && cell.y < columns);
                minR = std::min(minR, cell.x), maxR = std::max(maxR, cell.x);
                minC = std::min(minC, cell.y), maxC = std::max(maxC, cell.y);
                EXPECT_EQ(cell.z, 0);
                EXPECT_EQ(cell.obj, 0);
            }
            // Equal sizes mean that no position was used twice.
            EXPECT_EQ(unique.size(), cells.size());
            // The difference is one less than the number of rows covered, so up to max.y + 1 rows
            // pass here. The number of cells is limited separately above.
            EXPECT_LE(maxR - minR, c.max.y);
            EXPECT_LE(maxC - minC, c.max.x);
            EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                                    [](auto& t) { return t.tile == TileEnum::Stone_2; }),
                      1);
            // With the count of one above, this pins the only Stone_2 to the last cell in the
            // list.
            EXPECT_EQ(cells.back().tile, TileEnum::Stone_2);
        }
    }
}

TEST_F(WorldMapGeneratorTest, TheSameSeedGrowsTheSameIsland) {
    island->random.Seed(99);
    auto first = island->GenerateModule2({2, 2}, {4, 4}, {});
    // Seeding again rewinds the random source; without it the second island would continue from
    // where the first one stopped drawing.
    island->random.Seed(99);
    EXPECT_EQ(island->GenerateModule2({2, 2}, {4, 4}, {}), first);
}

TEST_F(WorldMapGeneratorTest, SizesItRefusesOrCannotGrow) {
    engine::LogCapture log;
    // Refused sizes give an empty list, not an exception: a maximum below the core in one
    // direction is enough, and so is a negative core or a side of 65.
    EXPECT_TRUE(island->GenerateModule2({3, 3}, {2, 4}, {}).empty());
    EXPECT_TRUE(log.Contains("Island: the maximum (2, 4) is below the core (3, 3)"));
    EXPECT_TRUE(island->GenerateModule2({-1, 2}, {4, 4}, {}).empty());
    EXPECT_TRUE(island->GenerateModule2({1, 1}, {65, 4}, {}).empty());

    // The maximum equal to the core: the core alone.
    auto core = island->GenerateModule2({2, 3}, {2, 3}, {});
    // 2 * 3 cells, and no Stone_2 among them because nothing was grown.
    EXPECT_EQ(core.size(), 6u);
    EXPECT_TRUE(
        std::all_of(core.begin(), core.end(), [](auto& t) { return t.tile == TileEnum::Grass_1; }));

    // No land to grow from: it stops with a line instead of drawing for ever.
    log.Clear();
    EXPECT_TRUE(island->GenerateModule2({0, 0}, {2, 2}, {}).empty());
    // A core of zero passes the size check, so the growing step itself has to notice that there is
    // no land to touch.
    EXPECT_EQ(log.Count("Island: no free cell touches the land; it stops at 0 of"), 1);
}

TEST_F(WorldMapGeneratorTest, TheBridgeIsTheFirstLooseEnd) {
    std::vector<TileData> cells = {{0, 0, 0, TileEnum::Grass_1, 0},
                                   {0, 1, 0, TileEnum::Grass_1, 0},
                                   {1, 0, 0, TileEnum::Grass_1, 0},
                                   {1, 1, 0, TileEnum::Grass_1, 0}};
    // In a full 2 by 2 square each cell has two neighbours, so none is a loose end.
    EXPECT_EQ(WorldMapGenerator::getRandomBridge(cells), std::nullopt);
    cells.push_back({2, 1, 0, TileEnum::Grass_1, 0});
    cells.push_back({3, 1, 0, TileEnum::Stone_2, 0});
    // Cell (2, 1) lies between (1, 1) and (3, 1). Only (3, 1), with its single neighbour,
    // qualifies.
    EXPECT_FALSE(WorldMapGenerator::CanUseAsBridge(cells, cells[4]));
    EXPECT_EQ(WorldMapGenerator::getRandomBridge(cells), cells[5]);
    // The maximum is taken for x and y separately. An empty list leaves both at INT_MIN, so
    // callers must expect that value.
    EXPECT_EQ(WorldMapGenerator::MapMax(cells), (Vec2Int{3, 1}));
    EXPECT_EQ(WorldMapGenerator::MapMax({}), (Vec2Int{INT_MIN, INT_MIN}));
}

TEST_F(WorldMapGeneratorTest, GenerateShowsTheIslandWithItsBridge) {
    island->large = {{2, 2}, {4, 4}, {}};
    island->random.Seed(5);
    WorldData first = island->Generate();
    island->random.Seed(6);
    WorldData map = island->Generate();
    ASSERT_GE(map.data.size(), 6u);
    const TileData& water = map.data.back();
    // The water tile is the last entry; without it, the land is what the bridge was chosen from.
    auto land = std::vector<TileData>(map.data.begin(), map.data.end() - 1);
    auto bridge = WorldMapGenerator::getRandomBridge(land);
    ASSERT_TRUE(bridge);
    // The water takes the position of the chosen land cell, so that position appears twice in the
    // data, told apart by tile and obj.
    EXPECT_EQ(water, (TileData{bridge->x, bridge->y, 0, TileEnum::Water_1, 1}));
    EXPECT_FALSE(map.dataV2);
    // The builder holds this island only: the first one's tiles went at once.
    EXPECT_EQ(builder->tileRoot().childCount(), int(map.data.size()));
    EXPECT_EQ(builder->getWorldData(), map);
    EXPECT_EQ(builder->GetTiles(TileEnum::Water_1).size(), 1u);

    // A square core alone has no loose end.
    engine::LogCapture log;
    island->large = {{2, 2}, {2, 2}, {}};
    // The land is still returned, but without a water tile at its end.
    EXPECT_EQ(island->Generate().data.size(), 4u);
    EXPECT_EQ(log.Count("Cannot find bridge"), 1);
}

TEST_F(WorldMapGeneratorTest, TheOlderVariantGrowsFromTheCorner) {
    island->random.Seed(3);
    auto cells = island->GenerateModule({2, 1}, {3, 3}, {});
    // Two core cells and at least one grown cell. This variant puts the core at row 0, column 0
    // instead of in the middle of a grid.
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[0], (TileData{0, 0, 0, TileEnum::Grass_1, 0}));
    EXPECT_EQ(cells[1], (TileData{0, 1, 0, TileEnum::Grass_1, 0}));
    EXPECT_TRUE(Connected(cells));
    EXPECT_LE(cells.size(), 9u);
}

}  // namespace
