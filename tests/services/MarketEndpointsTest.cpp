/*
 * These tests read the map and the two market lists through the running server, logged in as the
 * demo player. Each request goes through Fetch, which sends the token and hands back the parsed
 * envelope, so a test checks "status" first and then looks into "data". The map is walked cell by
 * cell, and the offers are then compared with the cells they claim to stand on, which ties the two
 * endpoints to the same data.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "ServicesFixture.h"

namespace services {
namespace {

using testing::ServicesTest;

class ServicesMarket : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        token_ = LoginDemo();
    }
    nlohmann::json Fetch(const std::string& pathAndQuery) {
        return Body(Get(pathAndQuery, token_));
    }
    std::string token_;
};

TEST_F(ServicesMarket, EveryCellOfTheMapHasALandAndOffTheMapHasNone) {
    const std::regex address("0x[0-9a-f]{40}");
    int owned = 0, free = 0;
    for (int x = -16; x <= 16; ++x) {
        for (int y = -16; y <= 16; ++y) {
            const auto reply = Fetch("land/" + std::to_string(x) + "/" + std::to_string(y));
            // The status is asserted before "data" is read, because a refused request need not
            // carry the fields used below.
            ASSERT_EQ(reply["status"], 0) << x << "," << y;
            const auto& land = reply["data"];
            EXPECT_EQ(land["x"], x);
            EXPECT_EQ(land["y"], y);
            // An empty owner marks a free cell, and such a cell must also have landId 0; an owned
            // one needs a full lower-case address of 40 hex digits.
            const std::string owner = land["ownerId"];
            if (owner.empty()) {
                ++free;
                EXPECT_EQ(land["landId"], 0);
            } else {
                ++owned;
                EXPECT_TRUE(std::regex_match(owner, address)) << owner;
            }
        }
    }
    // The walk covers 33 x 33 = 1089 cells, so both kinds must be well represented for the checks
    // above to mean anything.
    EXPECT_GT(owned, 100);
    EXPECT_GT(free, 100);
    // The demo's own land shows it as its owner; the starter land has none.
    const auto own = Fetch("land/3/-16")["data"];
    EXPECT_EQ(own["landId"], 31068917);
    EXPECT_EQ(own["ownerId"], "0x5e55e1a0000000000000000000000000000d3e00");
    EXPECT_EQ(own["elements"]["fire"], 1);
    const auto centre = Fetch("land/0/0")["data"];
    EXPECT_EQ(centre["isDefaultLand"], true);
    EXPECT_EQ(centre["ownerId"], "");
    // 17 and -17 lie one step past the edges at 16 and -16, and "x" is not a number.
    for (const char* off : {"land/17/0", "land/0/-17", "land/x/1"})
        EXPECT_NE(Fetch(off)["status"], 0) << off;
}

TEST_F(ServicesMarket, OffersPageAndAgreeWithTheMap) {
    // "data" is copied out of the temporary reply, so the references taken into it later stay
    // valid.
    const auto first = Fetch("get-lands-filter?offset=0&limit=10")["data"];
    ASSERT_EQ(first["items"].size(), 10u);
    const int total = first["total"];
    EXPECT_GT(total, 10);
    const auto second = Fetch("get-lands-filter?offset=10&limit=10")["data"]["items"];
    // insert() reports false for an id already present, so an offer repeated within a page or
    // across the two pages fails.
    std::set<std::int64_t> ids;
    for (const auto* page : {&first["items"], &second})
        for (const auto& offer : *page)
            EXPECT_TRUE(ids.insert(offer["id"].get<std::int64_t>()).second);
    // An offer stands on the map where it says, under its id.
    const auto& offer = first["items"][0];
    const auto cell = Fetch("land/" + std::to_string(offer["X"].get<int>()) + "/" +
                            std::to_string(offer["Y"].get<int>()))["data"];
    EXPECT_EQ(cell["landId"], offer["id"]);
    EXPECT_EQ(cell["elements"]["fire"], offer["Fire"]);

    // Here "data" is the list itself, without the "items" and "total" that the land offers have.
    const auto plants = Fetch("get-plants-filter-v2?offset=0&limit=10&type=1")["data"];
    ASSERT_EQ(plants.size(), 10u);
    EXPECT_TRUE(plants[0]["config"]["stats"].contains("damagePhysics"));
    EXPECT_TRUE(plants[0]["config"]["farm"].contains("hours"));
    const auto trees = Fetch("get-plants-filter-v2?offset=0&limit=10&type=2")["data"];
    // Ten were asked for and six came back: a page may be shorter than its limit.
    ASSERT_EQ(trees.size(), 6u);
    EXPECT_NE(trees[0]["iconUrl"].get<std::string>().find("MotherTree_"), std::string::npos);
    for (const char* bad :
         {"get-plants-filter-v2?type=3", "get-lands-filter?limit=0", "get-lands-filter?offset=-1"})
        EXPECT_NE(Fetch(bad)["status"], 0) << bad;
}

}  // namespace
}  // namespace services
