/*
 * Checks a sparse tile map without any rendering: setting and clearing cells, the bounds around
 * them and reading a block of cells. Tiles are compared by pointer, so a block must hand back the
 * very tiles that were set. The second test takes the coordinates to the ends of the int range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Log.h"
#include "engine/world/Tilemap.h"

namespace engine {
namespace {

std::shared_ptr<const TileBase> Named(const char* name) {
    return std::make_shared<TileBase>(TileBase{name, nullptr});
}

TEST(TilemapTest, CellsBoundsAndBlocks) {
    Tilemap map;
    EXPECT_EQ(map.cellBounds(), CellBounds{});
    auto a = Named("a"), b = Named("b");
    map.SetTile({-1, 2, 0}, a);
    map.SetTile({1, 3, 0}, b);
    map.SetTile({5, 9, 0}, a);
    map.SetTile({5, 9, 0}, nullptr);  // cleared again
    EXPECT_EQ(map.tileCount(), 2);
    // The size counts cells inclusively: x from -1 to 1 is 3, y from 2 to 3 is 2, and one level is
    // 1. The cleared cell at (5, 9) must no longer stretch the bounds.
    EXPECT_EQ(map.cellBounds(), (CellBounds{{-1, 2, 0}, {3, 2, 1}}));
    auto block = map.GetTilesBlock(map.cellBounds());
    ASSERT_EQ(block.size(), 6u);  // x fastest
    EXPECT_EQ(block[0], a);
    // With x fastest, cell (1, 3) has index (1 + 1) + (3 - 2) * 3 = 5.
    EXPECT_EQ(block[5], b);
    EXPECT_EQ(block[1], nullptr);
    map.ClearAllTiles();
    EXPECT_EQ(map.tileCount(), 0);
    EXPECT_TRUE(map.GetTilesBlock(map.cellBounds()).empty());
}

TEST(TilemapTest, CellsFarApartGiveASaturatedSizeAndNoHugeBlock) {
    Tilemap map;
    map.SetTile({INT_MIN, 0, 0}, Named("a"));
    map.SetTile({INT_MAX, 0, 0}, Named("b"));
    CellBounds bounds = map.cellBounds();
    EXPECT_EQ(bounds.position.x, INT_MIN);
    // The true width is 2^32 cells, which an int cannot hold, so it is clamped instead of wrapping
    // round to 0.
    EXPECT_EQ(bounds.size.x, INT_MAX);
    // Must exist before the read, whose refusal is logged.
    LogCapture log;
    EXPECT_TRUE(map.GetTilesBlock(bounds).empty());
    EXPECT_EQ(log.Count("is too large to read"), 1);
}

}  // namespace
}  // namespace engine
