/*
 * Parses land, plant and sunflower records from JSON text and checks the fields and the display
 * strings built from them. No screen or server takes part. The main rule under test is that ids
 * stay exact: an id is read only from a form that holds it without rounding, and otherwise stays
 * unset while the rest of the record is still read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "farm/planting/LandRecord.h"
#include "farm/planting/PlantRecord.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(LandRecord, ReadsTheListElementWithExactIds) {
    // The id lies above 2^53 (9007199254740992) and is odd, so a double cannot hold it: a detour
    // through floating point would give 9007199254740996.
    const auto land = Json::parse(R"({"landId": 9007199254740995, "isDefaultLand": false,
        "status": 2, "land": {"rarity": 3, "x": 12, "y": -16,
        "elements": {"fire": 0, "water": 0, "ice": 0, "wind": 0, "electro": 1, "parasite": 1,
                     "light": 0, "dark": 1, "metal": 1},
        "capacity": {"plant": 4, "motherTree": 1}},
        "totalFarming": {"plant": 3, "motherTree": 0}})")
                          .get<LandRecord>();
    EXPECT_EQ(land.landId, 9007199254740995);
    EXPECT_EQ(land.landIdText, "9007199254740995");
    EXPECT_EQ(land.Status(), 2);
    EXPECT_EQ(land.rarity, 3);
    EXPECT_EQ(land.Location(), "12,-16");
    // Icons fill the slots in the fixed element order, not the reply's.
    EXPECT_EQ(land.elements, (std::vector<std::string>{"electro", "parasite", "dark", "metal"}));
    EXPECT_EQ(land.PlantsText(), "3/4");
    EXPECT_EQ(land.MotherTreeText(), "0/1");
    // Counting is done on a copy. AddFarming takes the kind of plant: 1 raises the plants from 3
    // to 4, 2 raises the mother trees from 0 to 1, and the capacities stay as they were.
    LandRecord counted = land;
    counted.AddFarming(1);
    counted.AddFarming(2);
    EXPECT_EQ(counted.PlantsText(), "4/4");
    EXPECT_EQ(counted.MotherTreeText(), "1/1");
}

TEST(LandRecord, DamagedRecordsFallBackAndUnreadableIdsStayUnread) {
    struct Case {
        const char* json;
        bool hasId;
        const char* idText;
    };
    // The id text keeps the JSON form of whatever was there, quotes included, even when no id
    // could be read. Digits in a string count as an id; a float does not, even a whole one such as
    // 1.5e7, nor does a negative number. A missing key or a record that is no object leaves the
    // text empty.
    const std::vector<Case> cases = {
        {R"({"landId": "31068917"})", true, R"("31068917")"},
        {R"({"landId": 1.5e7})", false, "15000000.0"},
        {R"({"landId": -4})", false, "-4"},
        {R"({"landId": "x"})", false, R"("x")"},
        {R"({"landId": null})", false, "null"},
        {R"({})", false, ""},
        {R"([1, 2])", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto land = Json::parse(c.json).get<LandRecord>();
        EXPECT_EQ(land.landId.has_value(), c.hasId);
        EXPECT_EQ(land.landIdText, c.idText);
        EXPECT_FALSE(land.status);
        // Both coordinates are missing, so only the comma between them is left.
        EXPECT_EQ(land.Location(), ",");
        EXPECT_TRUE(land.elements.empty());
    }
}

TEST(PlantRecord, ReadsPlantsMotherTreesAndSunflowers) {
    const auto tree = Json::parse(R"({"type": 2, "plantId": 9007199900000003,
        "plant": {"iconUrl": "https://127.0.0.1:9/pictures/plants/MotherTree_Sakura.png",
                  "stats": {"type": "light"}, "farmConfig": {"le": 60, "hours": 24}},
        "status": 0})")
                          .get<PlantRecord>();
    EXPECT_TRUE(tree.IsMotherTree());
    EXPECT_EQ(tree.plantId, 9007199900000003);
    EXPECT_EQ(tree.plantIdText, "9007199900000003");
    EXPECT_EQ(tree.PictureName(), "MotherTree_Sakura");
    EXPECT_EQ(tree.element, "light");
    EXPECT_EQ(tree.InfoLe(), "60/24 Hour");
    EXPECT_EQ(tree.status, 0);

    // The name is the last path segment cut at its first dot, so "tree.a.png" gives "tree" and a
    // path ending in a slash gives nothing. Dots before the last slash, as in the host of the
    // address above, must not count.
    const std::pair<const char*, const char*> names[] = {
        {"tree.a.png", "tree"}, {"a/b/tree", "tree"}, {"", ""}, {"a/b/", ""}};
    for (const auto& [url, name] : names) {
        PlantRecord record;
        record.iconUrl = url;
        EXPECT_EQ(record.PictureName(), name) << url;
    }
    // Written as a float, the id has already been rounded to a double by the JSON parser, so it
    // has to stay unread.
    EXPECT_FALSE(Json::parse(R"({"plantId": 9.007199254740993e15})").get<PlantRecord>().plantId);

    const auto sunflower = Json::parse(R"({"sunflowerId": 2, "plantType": 2, "usages": 1,
        "total": 2, "rate": {"le": 8, "hours": 12}})")
                               .get<SunflowerRecord>();
    EXPECT_EQ(sunflower.sunflowerId, 2);
    EXPECT_FALSE(sunflower.IsSapling());
    EXPECT_EQ(sunflower.InfoUsages(), "1/2");
    EXPECT_EQ(sunflower.InfoLe(), "8/12 Hour");
}

}  // namespace
