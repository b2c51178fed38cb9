/*
 * Checks reading and writing of the JSON map text. TryParse gives back a map or fills in a reason,
 * while Parse turns the same failure into an empty map and one error line. Reading forgives
 * missing, unknown and repeated keys but refuses values of the wrong type or range, and ToJson
 * must write text that reads back to an equal map.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "minigames/tilemap/WorldData.h"

namespace {

TEST(WorldDataTest, FirstVersionWithOnlyCells) {
    std::string error;
    auto map = WorldData::TryParse(R"({"data":[{"x":2,"y":-1,"z":0,"tile":1007,"obj":0}]})", error);
    ASSERT_TRUE(map) << error;
    EXPECT_FALSE(map->dataV2);
    EXPECT_TRUE(map->trees.empty());
    EXPECT_TRUE(map->bigTrees.empty());
    ASSERT_EQ(map->data.size(), 1u);
    EXPECT_EQ(map->data[0], (TileData{2, -1, 0, TileEnum::obj_tree_dong, 0}));
    EXPECT_EQ(TileEnumName(map->data[0].tile), "obj_tree_dong");
}

TEST(WorldDataTest, PositionIsFlat) {
    TileData cell{3, 4, 1, TileEnum::TreasureChest, 0};
    // The height 1 is dropped: GetPosition keeps x and y and gives z as 0.
    EXPECT_EQ(cell.GetPosition(), (engine::Vec3Int{3, 4, 0}));
}

TEST(WorldDataTest, WritesCompactKeysInDeclarationOrder) {
    WorldData map;
    map.data = {{2, -1, 0, TileEnum::Grass_2, 0}};
    map.dataV2 = true;
    map.trees = {{1, 1, 1, TileEnum::obj_tree_thu, 0}};
    map.bigTrees = {{0, 5, 0, TileEnum::obj_root_ice, 1}};
    // The text is compared byte for byte, so a renamed or reordered key, an added space or an
    // omitted default such as posEntryX 0 fails here.
    EXPECT_EQ(map.ToJson(),
              R"({"data":[{"x":2,"y":-1,"z":0,"tile":2,"obj":0}],"posEntryX":0,"posEntryY":0,)"
              R"("dataV2":true,"trees":[{"x":1,"y":1,"z":1,"tile":1009,"obj":0}],)"
              R"("bigTrees":[{"x":0,"y":5,"z":0,"tile":1013,"obj":1}]})");
}

TEST(WorldDataTest, RoundTripsEveryFieldAndUnknownKinds) {
    WorldData map;
    // Covers both ends of the 32-bit range and numbers outside the enum table. The lowest value is
    // written as a subtraction because 2147483648 does not fit a 32-bit int, so it cannot simply
    // be negated.
    map.data = {{-7, 2147483647, -2147483647 - 1, static_cast<TileEnum>(4242), 3},
                {0, 0, 0, static_cast<TileEnum>(-9), 0}};
    // 0.1 has no exact binary form, so this shows that the text keeps enough digits to restore the
    // same float.
    map.posEntryX = 0.1f;
    map.posEntryY = -1234.5f;
    map.dataV2 = true;
    map.trees = {{1, 2, 3, TileEnum::Tree_Com, 0}};
    std::string text = map.ToJson();
    EXPECT_NE(text.find("\"tile\":4242"), std::string::npos);
    std::string error;
    auto back = WorldData::TryParse(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, map);
    EXPECT_EQ(TileEnumName(back->data[0].tile), "4242");
    EXPECT_EQ(back->ToJson(), text);
}

struct LenientCase {
    const char* name;
    const char* text;
    WorldData expected;
};

WorldData Cells(std::vector<TileData> data, std::vector<TileData> trees = {}) {
    WorldData map;
    map.data = std::move(data);
    map.trees = std::move(trees);
    return map;
}

WorldData Entry(float x, float y) {
    WorldData map;
    map.posEntryX = x;
    map.posEntryY = y;
    return map;
}

WorldData SecondVersion() {
    WorldData map;
    map.dataV2 = true;
    return map;
}

// Fields not given keep their defaults. Fractions are cut, not rounded or floored: 2.7 becomes 2,
// -1.2 becomes -1, and tile 7.5 becomes 7, which is Water_1.
TEST(WorldDataTest, LenientReading) {
    const LenientCase cases[] = {
        {"empty object", "{}", {}},
        {"unknown keys ignored",
         R"({"version":3,"data":[{"x":1,"colour":"red"}],"extra":{"a":[1,2]}})",
         Cells({{1, 0, 0, TileEnum{}, 0}})},
        {"missing cell keys keep 0", R"({"data":[{}]})", Cells({TileData{}})},
        {"fractions cut toward zero", R"({"data":[{"x":2.7,"y":-1.2,"z":0.9,"tile":7.5}]})",
         Cells({{2, -1, 0, TileEnum::Water_1, 0}})},
        {"entry point", R"({"posEntryX":1.5,"posEntryY":-3})", Entry(1.5f, -3)},
        {"a repeated key: the last wins", R"({"dataV2":false,"dataV2":true})", SecondVersion()},
        {"version 1 tree lists still read", R"({"trees":[{"tile":1009}]})",
         Cells({}, {{0, 0, 0, TileEnum::obj_tree_thu, 0}})},
    };
    for (const auto& c : cases) {
        std::string error;
        auto map = WorldData::TryParse(c.text, error);
        ASSERT_TRUE(map) << c.name << ": " << error;
        EXPECT_EQ(*map, c.expected) << c.name;
    }
}

struct MalformedCase {
    const char* text;
    const char* reason;
};

TEST(WorldDataTest, MalformedTextsReadAsAnEmptyMapWithOneErrorLine) {
    // For a bad cell the reason names the list, the index from 0 and, for a bad value, the key.
    // 2147483648 and -2147483649 lie one step beyond the 32-bit limits, and 1e39 is above the
    // largest float, about 3.4e38. A kind must be given by number, so the name "Grass_1" is
    // refused.
    const MalformedCase cases[] = {
        {"", "not JSON"},
        {"{\"data\":[", "not JSON"},
        {"map", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"({"data":{}})", "data is not a list"},
        {R"({"data":[1]})", "data[0] is not an object"},
        {R"({"data":[{"x":1},{"tile":"Grass_1"}]})", "data[1].tile is not a number"},
        {R"({"data":[{"x":null}]})", "data[0].x is not a number"},
        {R"({"data":[{"obj":true}]})", "data[0].obj is not a number"},
        {R"({"data":[{"x":2147483648}]})", "data[0].x is outside 32 bits"},
        {R"({"data":[{"y":-2147483649}]})", "data[0].y is outside 32 bits"},
        {R"({"data":[{"z":1e300}]})", "data[0].z is outside 32 bits"},
        {R"({"posEntryX":"0"})", "posEntryX is not a number"},
        {R"({"posEntryY":1e39})", "posEntryY is outside the range of a float"},
        {R"({"dataV2":1})", "dataV2 is not true or false"},
        {R"({"trees":null})", "trees is not a list"},
        {R"({"bigTrees":[{"x":1}, "tree"]})", "bigTrees[1] is not an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WorldData::TryParse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;

        // Capturing starts after TryParse, which reports through error, so the single line counted
        // below is Parse's own.
        engine::LogCapture log;
        WorldData map = WorldData::Parse(c.text);
        // Nothing read before the failure survives: in the data[1].tile case the first cell is
        // valid, yet the map comes back empty.
        EXPECT_EQ(map, WorldData{}) << c.text;
        auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text,
                  std::string("Cannot read map: ") + c.reason + "; the map is empty");
    }
}

}  // namespace
