/*
 * Checks how seed files become the world the services start with, without running a server. The
 * default data is loaded to make sure it offers the variety that other tests build on and that its
 * plants, farms and lands agree. Small damaged files are then written to a temporary folder, and
 * the load error is searched for the fault. A last table pins how rarity is read from a plant's
 * id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "ServicesFixture.h"
#include "services/FarmWorld.h"
#include "services/SeedData.h"

namespace services {
namespace {

using testing::TempPath;
using testing::TestStart;

TEST(ServicesFarmSeed, DemoPlayerHasAFarmOfEveryKind) {
    const auto seed = LoadSeedWorld(DefaultDataFolder(), TestStart());
    ASSERT_TRUE(seed.ok) << seed.error;
    // A copy, as seed is const. The pointer below leads into it, so it has to live until the end
    // of the test.
    auto world = seed.world;
    const Player* demo = world.FindPlayer("demo");
    ASSERT_NE(demo, nullptr);
    EXPECT_GT(demo->farms.size(), 10u) << "more than one page of farms";

    std::set<std::string> stages;
    // The flags gather over all farms, so one farm may satisfy several; each kind must occur
    // somewhere, not on a farm of its own.
    bool crow = false, thirsty = false, harvestable = false, emptySlot = false, sunflower = false;
    bool beyondDoubles = false;
    for (const auto& farm : demo->farms) {
        stages.insert(farm.stage);
        crow |= farm.hasCrow;
        thirsty |= farm.needWater;
        harvestable |= farm.totalHarvest > 0;
        emptySlot |= !farm.plantId;
        sunflower |= farm.sunflowerId.has_value();
        // 2^53 is the limit up to which a double holds every whole number. Some plant id has to
        // lie above it, or tests for lost digits would have nothing to work on.
        beyondDoubles |= farm.plantId && *farm.plantId > (std::int64_t(1) << 53);
    }
    // Compares for equality, so a missing stage fails and so does an unexpected one.
    EXPECT_EQ(stages, (std::set<std::string>{"new", "farming", "paused", "cancelled"}));
    EXPECT_TRUE(crow && thirsty && harvestable && emptySlot && sunflower && beyondDoubles);

    // Plants on farms are in use and counted on their lands; two are seeded for sale.
    const std::set<std::int64_t> forSale = {3100008012000031, 9007199900000007};
    // Status is 0 for a free plant, 1 for one on sale and 2 for one on a farm.
    for (const auto& plant : demo->plants) {
        if (forSale.count(plant.plantId)) {
            EXPECT_EQ(plant.status, 1) << plant.plantId;
            continue;
        }
        // Sunflower farms are left out because their plantId names a sunflower and not an entry of
        // this list. An empty slot has no plantId and equals no id.
        const bool planted = std::any_of(
            demo->farms.begin(), demo->farms.end(),
            [&](const Farm& f) { return !f.sunflowerId && f.plantId == plant.plantId; });
        EXPECT_EQ(plant.status, planted ? 2 : 0) << plant.plantId;
    }
    for (const auto& land : demo->lands) {
        EXPECT_LE(land.totalFarming.plant, land.capacity.plant) << land.landId;
        EXPECT_LE(land.totalFarming.motherTree, land.capacity.motherTree) << land.landId;
    }
}

// Each case writes farms.json for the one player "p" and expects the load to fail naming the fault.
TEST(ServicesFarmSeed, DamagedFarmsFileGivesAClearMessage) {
    const std::string land = R"({"landId": 7, "x": 1, "y": 2})";
    const std::string plant =
        R"({"plantId": 12345678, "element": "fire", "farmConfig": {"le": 5, "hours": 2}})";
    // The texts go in as they are, so extra has to bring its own leading comma. It lands between
    // the plants and the farms.
    const auto section = [&](const std::string& farms, const std::string& extra = "") {
        return R"({"p": {"lands": [)" + land + R"(], "plants": [)" + plant + "]" + extra +
               R"(, "farms": [)" + farms + "]}}";
    };
    // With empty members this is a valid farm, so a fault comes from what the caller adds. Members
    // start with a comma, as they follow the plantId.
    const auto farm = [](const std::string& members) {
        return R"({"_id": "f1", "landId": 7, "plantId": 12345678)" + members + "}";
    };
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Positions in the messages count from 1, so the second farm of a list is farm 2.
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds. Many rows give
    // just a part of the message, which is enough because the text is searched for and not
    // compared whole.
    const Case cases[] = {
        {"not an object", "[]", "farms.json: must be an object keyed by player id"},
        {"unknown player", R"({"ghost": {}})", "farms.json: no player \"ghost\" in players.json"},
        {"section not an object", R"({"p": 4})", "farms.json: p: must be a JSON object"},
        {"farms not a list", R"({"p": {"farms": {}}})", "farms.json: p: \"farms\" must be a list"},
        {"unknown land", section(R"({"_id": "f1", "landId": 8})"),
         "farms.json: p: farm 1: \"landId\" names none of the player's lands"},
        {"id a text", section(R"({"_id": "f1", "landId": 7, "plantId": "12345678"})"),
         "farm 1: \"plantId\" must be a whole number"},
        {"id beyond 64 bits",
         section(R"({"_id": "f1", "landId": 7, "plantId": 9223372036854775808})"),
         "farm 1: \"plantId\" is out of range"},
        {"unknown plant", section(R"({"_id": "f1", "landId": 7, "plantId": 5})"),
         "farm 1: \"plantId\" names none of the player's plants"},
        {"one plant on two farms",
         section(farm("") + "," + R"({"_id": "f2", "landId": 7, "plantId": 12345678})"),
         "farm 2: \"plantId\" already grows on farm \"f1\""},
        {"twice the same farm id", section(farm("") + R"(, {"_id": "f1", "landId": 7})"),
         "farm 2: \"_id\" is used twice"},
        {"unknown stage", section(farm(R"(, "stage": "ripe")")), "farm 1: \"stage\" must be"},
        {"crow on a running farm", section(farm(R"(, "stage": "farming", "hasCrow": true)")),
         "farm 1: a crow holds its farm still"},
        {"paused without pause time", section(farm(R"(, "stage": "paused", "hasCrow": true)")),
         "farm 1: a \"paused\" farm has a crow and a \"pausedTime\""},
        {"slot with LE", section(R"({"_id": "f1", "landId": 7, "totalHarvest": 3})"),
         "farm 1: a slot without plant has stage \"new\""},
        {"flag a number", section(farm(R"(, "needWater": 1)")),
         "farm 1: \"needWater\" must be true or false"},
        {"bad date", section(farm(R"(, "harvestTime": "tomorrow")")),
         "farm 1: \"harvestTime\" must be a date"},
        {"date given twice",
         section(farm(R"(, "startTime": "2021-10-05T10:00:00Z", "startInSeconds": 5)")),
         "farm 1: give \"startTime\" or \"startInSeconds\""},
        {"bad tool on the farm", section(farm(R"(, "activeTools": [{"type": "HOE", "id": 1,
         "count": 1}])")),
         "farm 1: \"activeTools\" 1: \"type\" must be \"POT\" or \"WATER\""},
        {"rate without hours",
         R"({"p": {"plants": [{"plantId": 1, "element": "fire", "farmConfig": {"le": 5,
         "hours": 0}}]}})",
         "farms.json: p: plant 1: \"farmConfig\": \"le\" must be 0 or more and \"hours\" above 0"},
        {"unknown element", R"({"p": {"plants": [{"plantId": 1, "element": "mud",
         "farmConfig": {"le": 5, "hours": 1}}]}})",
         "plant 1: \"element\": no element \"mud\""},
        {"land element unknown",
         R"({"p": {"lands": [{"landId": 1, "x": 0, "y": 0, "elements": ["sand"]}]}})",
         "land 1: \"elements\": no element \"sand\""},
        {"tool id out of range", R"({"p": {"tools": [{"toolId": 6, "usages": 1}]}})",
         "tool 1: \"toolId\" must be a tool id 1 to 5"},
        {"sunflower farm without its id",
         section(R"({"_id": "f1", "landId": 7, "sunflowerId": 1})",
                 R"(, "sunflowers": [{"sunflowerId": 1, "rate": {"le": 1, "hours": 1}}])"),
         "farm 1: a sunflower farm needs the \"plantId\" of its sunflower too"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = TempPath("data");
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the load reads it. The player's id must be p, the key the rows use.
        std::ofstream(folder / "players.json")
            << R"([{"id": "p", "publicAddress": "0x1", "refreshTokens": ["r"]}])";
        std::ofstream(folder / "farms.json") << c.text;

        const auto seed = LoadSeedWorld(folder, TestStart());
        // These are EXPECT and not ASSERT checks, so a failing row still reaches the removal of
        // its folder and the next one starts without leftovers.
        EXPECT_FALSE(seed.ok);
        EXPECT_NE(seed.error.find(c.message), std::string::npos) << seed.error;
        std::filesystem::remove_all(folder);
    }
}

TEST(ServicesFarmSeed, RarityComesFromTheSeventhAndEighthDigits) {
    struct Case {
        std::int64_t id;
        int rarity;
    };
    // The two digits are counted from the left and read as one number: up to 59 gives 0, 60 to 88
    // gives 1, 89 to 98 gives 2 and 99 gives 3. So 12345678 has 78 and rarity 1, and
    // 9007199900000001 has 99 and rarity 3. A negative id or one of seven digits gives 0.
    const Case cases[] = {
        {1000001, 0},
        {-12345678, 0},
        {12345678, 1},
        {12345659, 0},
        {12345660, 1},
        {12345688, 1},
        {12345689, 2},
        {12345698, 2},
        {12345699, 3},
        {9007199900000001, 3},
        {9223372036854775807, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RarityOfId(c.id), c.rarity) << c.id;
}

}  // namespace
}  // namespace services
