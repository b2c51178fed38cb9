/*
 * Pins down the tile kinds: their count, numbers and names, and the conversion between name and
 * kind in both directions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "minigames/tilemap/TileEnum.h"

namespace {

TEST(TileEnumTest, SixtyEightKindsWithUniqueNamesAndNumbers) {
    auto kinds = AllTileKinds();
    EXPECT_EQ(kinds.size(), 68u);
    std::set<std::int32_t> numbers;
    std::set<std::string_view> names;
    for (const auto& entry : kinds) {
        numbers.insert(TileNumber(entry.kind));
        names.insert(entry.name);
        EXPECT_EQ(TileEnumName(entry.kind), entry.name);
        EXPECT_EQ(ParseTileEnum(entry.name), entry.kind);
    }
    // A set drops duplicates, so a size of 68 shows that no two kinds share a number; the names
    // are counted the same way.
    EXPECT_EQ(numbers.size(), 68u);
    EXPECT_EQ(names.size(), 68u);
}

TEST(TileEnumTest, NumbersOfEachGroup) {
    // Map text stores kinds by number, so changing one of these would give cells in existing maps
    // another kind.
    const std::pair<TileEnum, std::int32_t> table[] = {
        {TileEnum::Grass_1, 1},
        {TileEnum::TreasureChest, 12},
        {TileEnum::Tree_1, 100},
        {TileEnum::Bush, 110},
        {TileEnum::tile_ground2_dong, 111},
        {TileEnum::tile_rock_xuan, 130},
        {TileEnum::tile_wata2_dong, 131},
        {TileEnum::tile_wata_xuan, 137},
        {TileEnum::Ground_Com, 138},
        {TileEnum::tile_ground2_com, 139},
        {TileEnum::TILE_LOCK, 800},
        {TileEnum::obj_none_interact, 805},
        {TileEnum::TREE_LOCK, 900},
        {TileEnum::obj_tree2_dong, 1000},
        {TileEnum::obj_root_com, 1012},
        {TileEnum::Tree_Com, 1014},
    };
    for (auto [kind, number] : table)
        EXPECT_EQ(TileNumber(kind), number) << TileEnumName(kind);
}

// A kind outside the table is named by its decimal number, and 899 lies just below TREE_LOCK at
// 900. Parsing takes exact names only, with no trimming or case folding.
TEST(TileEnumTest, NamesOutsideTheTableAndParsing) {
    EXPECT_EQ(TileEnumName(static_cast<TileEnum>(0)), "0");
    EXPECT_EQ(TileEnumName(static_cast<TileEnum>(-3)), "-3");
    EXPECT_FALSE(IsTileEnumMember(static_cast<TileEnum>(899)));
    EXPECT_EQ(ParseTileEnum("Water_1"), TileEnum::Water_1);
    EXPECT_EQ(ParseTileEnum("water_1"), std::nullopt);  // case matters
    EXPECT_EQ(ParseTileEnum("Water_1 "), std::nullopt);
    EXPECT_EQ(ParseTileEnum(""), std::nullopt);
}

}  // namespace
