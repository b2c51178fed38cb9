/*
 * Checks the JSON forms of three player records: the inventory, the farming statistics and the
 * user info of an upgrade. Writing is compared as exact text, because the key order is part of the
 * expected form, and reading is tried with damaged input that has to yield defaults or clamped
 * numbers instead of an exception. Complaints about bad keys are looked up in the log captured by
 * the fixture.
 */
#include <nlohmann/json.hpp>

#include "core/player/PlayerTesting.h"
#include "core/player/UserFarmingStats.h"
#include "core/player/UserInventory.h"
#include "core/player/UserModelJSON.h"

namespace {

using Dravik::Tessel::InventoryItem;
using G = GatheringItemInventory;

class PlayerRecordsJson : public PlayerTest {};

TEST_F(PlayerRecordsJson, InventoryWrittenInItsKeyOrder) {
    // The second ID, 9000000000, does not fit in 32 bits, so a narrower field would lose it on the
    // round trip.
    UserInventory bag{UserInventory::kTravelBagSlots,
                      {InventoryItem{5, 2, G::SmallCarp}, InventoryItem{9000000000, 1, G::LE}}};
    nlohmann::ordered_json json = bag;
    EXPECT_EQ(json.dump(), R"({"MaxSlot":20,"items":[{"ID":5,"count":2,"type":21},)"
                           R"({"ID":9000000000,"count":1,"type":10000}]})");
    EXPECT_EQ(json.get<UserInventory>(), bag);
    EXPECT_EQ(nlohmann::json(bag).get<UserInventory>(), bag);

    UserInventory empty{UserInventory::kInventorySlots, {}};
    EXPECT_EQ(nlohmann::ordered_json(empty).dump(), R"({"MaxSlot":2147483647,"items":[]})");
}

TEST_F(PlayerRecordsJson, DamagedInventoryReadsWhatItCan) {
    auto read = [](const char* text) {
        return nlohmann::ordered_json::parse(text).get<UserInventory>();
    };
    // Three entries go in and two come out: the bare 5 is skipped and logged, and the entry after
    // it is still read.
    auto inventory = read(R"({"MaxSlot":"20","items":[{"ID":1,"count":2,"type":7}, 5,
                              {"count":3.9,"type":99}]})");
    // "20" is text and is not converted, so the slot count falls back to 0.
    EXPECT_EQ(inventory.MaxSlot, 0);
    ASSERT_EQ(inventory.items.size(), 2u);
    EXPECT_EQ(inventory.items[0], (InventoryItem{1, 2, G::CommonLog}));
    EXPECT_EQ(inventory.items[1].ID, 0);
    // The fraction is cut off, not rounded: 3.9 gives 3. The missing ID of the same entry becomes
    // 0.
    EXPECT_EQ(inventory.items[1].count, 3);
    // An item type is kept as the number it came with and is not checked here against a list of
    // known types.
    EXPECT_EQ(static_cast<int>(inventory.items[1].type), 99);
    EXPECT_EQ(log.Count("UserInventory: \"MaxSlot\" is not a number"), 1);
    EXPECT_EQ(log.Count("UserInventory: an item is not an object"), 1);

    EXPECT_TRUE(read(R"({"items":{"ID":1}})").items.empty());
    EXPECT_EQ(log.Count("\"items\" is not a list"), 1);
    EXPECT_EQ(read("[]"), UserInventory{});
    EXPECT_EQ(read("null"), UserInventory{});
}

TEST_F(PlayerRecordsJson, FarmingStatsFromTheReply) {
    auto reply = nlohmann::json::parse(R"({"status":0,"data":{"totalHarvestable":3,
        "qbxToFarm":120,"qbxMyFarmed":45,"seedsMyFarmed":6,"leWallet":1200,
        "usagesSunflower":2,"extra":"ignored"}})");
    auto stats = reply["data"].get<UserFarmingStats>();
    // The six values all differ, so two swapped fields would be noticed. The unknown key "extra"
    // is ignored.
    EXPECT_EQ(stats, (UserFarmingStats{3, 120, 45, 6, 1200, 2}));

    auto partial = nlohmann::json::parse(R"({"leWallet":1e12,"qbxToFarm":-5000000000,
        "totalHarvestable":"3","usagesSunflower":null})")
                       .get<UserFarmingStats>();
    EXPECT_EQ(partial.leWallet, 2147483647);
    // -5000000000 lies below the int range and is raised to its lowest value, just as 1e12 is
    // lowered to the highest.
    EXPECT_EQ(partial.qbxToFarm, -2147483648);
    EXPECT_EQ(partial.totalHarvestable, 0);
    EXPECT_EQ(partial.usagesSunflower, 0);
    EXPECT_EQ(log.Count("UserFarmingStats: \"totalHarvestable\" is not a number"), 1);
}

TEST_F(PlayerRecordsJson, UserInfoOfTheUpgradeReply) {
    // Nine different values, so a key written from the wrong field changes the text below.
    UserModelJSON user{10, 55, 3, 2, 1, 4, 150, 260, 370};
    nlohmann::ordered_json json = user;
    EXPECT_EQ(json.dump(),
              R"({"UserGold":10,"UserLE":55,"UserWood":3,"ChoppingLevel":2,"MiningLevel":1,)"
              R"("FishingLevel":4,"ChoppingExp":150,"FishingExp":260,"MiningExp":370})");
    EXPECT_EQ(json.get<UserModelJSON>(), user);
    EXPECT_EQ(nlohmann::json::parse(R"({"UserLE":7})").get<UserModelJSON>().UserLE, 7);
}

}  // namespace
