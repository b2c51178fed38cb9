/*
 * Logs in as the demo player and checks over HTTP how lands, plants, sunflowers and farms change
 * together when something is planted, filled, cleaned or claimed. SetUp stores the access token,
 * and Fetch and Post use it to turn a request into parsed JSON for the other helpers and the
 * tests. The tests read a list, change the player's assets, then read the list again to see the
 * effect. Expected ids and counts come from the seeded data, so changing that data means changing
 * the numbers here. Steps within a test build on one another and cannot be reordered freely.
 */
#include <algorithm>

#include "ServicesFixture.h"
#include "services/StatusCodes.h"

namespace services {
namespace {

using testing::ServicesTest;

class ServicesAssets : public ServicesTest {
protected:
    // The base SetUp runs first because the lines after it use the client and the server. URL
    // encoding is switched off so that queries go out exactly as the tests spell them.
    void SetUp() override {
        ServicesTest::SetUp();
        client_->set_url_encode(false);
        token_ = LoginDemo();
    }
    nlohmann::json Fetch(const std::string& pathAndQuery) {
        return Body(Get(pathAndQuery, token_));
    }
    nlohmann::json Post(const std::string& path, const std::string& body = "") {
        return Body(PostJson(path, body, token_));
    }
    // Reduces a planting attempt to its status. A reply object without one gives -1, which then
    // fails the comparison in the test instead of throwing.
    int Plant(const std::string& body) { return Post("farms/", body).value("status", -1); }
    // The free-slot groups as landId -> totalAvailable.
    std::map<std::int64_t, int> Slots() {
        std::map<std::int64_t, int> slots;
        const auto reply = Fetch("farms/free-slots");
        // The key is spelt the way the reply spells it. The reply is const, so the lookup needs a
        // key that exists and cannot add one.
        for (const auto& group : reply["data"]["avaiableSlots"])
            slots[group["landId"].get<std::int64_t>()] = group["totalAvailable"];
        return slots;
    }
    // Returns the ids of one page, so a test that wants to prove a plant absent must pass a limit
    // larger than the number of plants.
    std::vector<std::int64_t> PlantIds(const std::string& query) {
        std::vector<std::int64_t> ids;
        const auto reply = Fetch("my-plants?" + query);
        for (const auto& plant : reply["data"])
            ids.push_back(plant["plantId"].get<std::int64_t>());
        return ids;
    }
    // The total does not depend on the page size, so one row is enough to learn the number of
    // farms.
    int FarmCount() { return Fetch("v2/farms/?offset=0&limit=1")["total"]; }

    std::string token_;
};

TEST_F(ServicesAssets, FreeSlotsListEmptyFarmsAndLandsWithRoom) {
    const auto reply = Fetch("farms/free-slots");
    ASSERT_EQ(reply["status"], 0);
    const auto& farms = reply["data"]["farm"];
    ASSERT_EQ(farms.size(), 2u);
    EXPECT_EQ(farms[0]["_id"], "6150a1c2e4b0f1a2b3c4d511");
    EXPECT_TRUE(farms[0].contains("stage") && farms[0]["land"].contains("elements"));
    EXPECT_EQ(farms[0]["land"]["elements"].size(), 9u);
    // Room = capacity (plants + mother trees) less the farms standing there; the land for sale
    // offers none.
    const std::map<std::int64_t, int> expected = {
        {0, 1}, {31068917, 3}, {40079912, 3}, {9007199254740995, 2}, {61099001, 5}};
    // Whole maps are compared, so a land that should offer nothing fails the test just as a wrong
    // count does.
    EXPECT_EQ(Slots(), expected);
}

TEST_F(ServicesAssets, ListsPageFilterAndCount) {
    struct Case {
        const char* query;
        std::size_t size;
        int total;
    };
    // The size is that of the page and the total that of the filtered list. With 6 lands, offset 4
    // and limit 4 leave 2 rows but still a total of 6. An offset past the end, 30 of 21 plants, is
    // an empty page and not an error.
    const Case cases[] = {
        {"my-lands?offset=0&limit=10", 6, 6},
        {"my-lands?offset=0&limit=10&status=0", 5, 5},  // all but the land for sale
        {"my-lands?offset=4&limit=4", 2, 6},
        {"my-plants?offset=0&limit=10&type=1", 10, 21},
        {"my-plants?offset=20&limit=10&type=1", 1, 21},
        {"my-plants?offset=0&limit=10&type=1&status=0", 10, 11},
        {"my-plants?offset=0&limit=10&type=2", 4, 4},
        {"my-plants?offset=0&limit=10&type=2&status=0", 2, 2},
        {"my-plants?offset=30&limit=10&type=1", 0, 21},
        {"my-sunflowers?offset=0&limit=10", 3, 3},
        {"my-sunflowers?offset=0&limit=10&status=0", 2, 2},  // the used-up kind is left out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto reply = Fetch(c.query);
        EXPECT_EQ(reply["status"], 0);
        EXPECT_EQ(reply["data"].size(), c.size);
        EXPECT_EQ(reply["total"], c.total);
    }
    for (const char* bad : {"my-lands?offset=-1&limit=10", "my-plants?offset=0&limit=0",
                            "my-sunflowers?offset=x&limit=10"}) {
        EXPECT_EQ(Fetch(bad)["status"], status::kBadRequest) << bad;
    }
    // The fourth land has an odd id above 2^53, which a double cannot hold: it would round to
    // 9007199254740996. Comparing the dumped text shows that the digits survive.
    const auto land = Fetch("my-lands?offset=3&limit=1")["data"][0];
    EXPECT_EQ(land["landId"].dump(), "9007199254740995");
    EXPECT_EQ(land["land"]["capacity"], (nlohmann::json{{"plant", 4}, {"motherTree", 1}}));
    // Capacity 4 + 1 less these 3 farms gives the 2 free places that the free-slots test expects
    // for the same land.
    EXPECT_EQ(land["totalFarming"]["plant"], 3);
    EXPECT_EQ(land["status"], 2);
    const auto plant = Fetch("my-plants?offset=0&limit=1&type=2")["data"][0];
    // The address is built from the running server's root, so the check does not depend on its
    // port.
    EXPECT_EQ(plant["plant"]["iconUrl"],
              server_->RootUrl() + "pictures/plants/MotherTree_Sakura.png");
    EXPECT_EQ(plant["plant"]["stats"]["type"], "light");
    EXPECT_EQ(plant["status"], 2);
}

TEST_F(ServicesAssets, PlantingMakesAFarmTheBoardListsAndTheFreeListsDrop) {
    const int before = FarmCount();
    // A plant id beyond doubles, read with all its digits.
    EXPECT_EQ(Post("farms/", R"({"plantId":9007199254740997,"landId":"61099001"})"),
              (nlohmann::json{{"status", 0}, {"data", {{"plantType", 1}}}}));
    EXPECT_EQ(FarmCount(), before + 1);
    const auto page = Fetch("v2/farms/?plantId=9007199254740997&offset=0&limit=10");
    ASSERT_EQ(page["data"].size(), 1u);
    EXPECT_EQ(page["data"][0]["stage"], "new");
    EXPECT_EQ(page["data"][0]["landId"], 61099001);
    // The limit of 100 puts all idle plants on one page, so a count of 0 means the plant has left
    // the list.
    auto idle = PlantIds("offset=0&limit=100&type=1&status=0");
    EXPECT_EQ(std::count(idle.begin(), idle.end(), 9007199254740997), 0);
    // The land had 5 free places before the planting above. A land missing from the map would read
    // as 0 and fail here too.
    EXPECT_EQ(Slots()[61099001], 4);

    // A mother tree takes the land's one mother-tree place; the next is refused.
    EXPECT_EQ(Post("farms/", R"({"plantId":9007199900000005,"landId":"61099001"})")["data"],
              (nlohmann::json{{"plantType", 2}}));
    // Three of the 5 places are still free at this point, so the refusal shows that mother trees
    // are counted apart from plants.
    EXPECT_EQ(Plant(R"({"plantId":9007199900000003,"landId":"61099001"})"), status::kLandFull);

    // A sunflower spends a use and leaves the free list once used up.
    EXPECT_EQ(Plant(R"({"sunflowerId":2,"landId":"61099001"})"), 0);
    EXPECT_EQ(Fetch("my-sunflowers?offset=0&limit=10&status=0")["data"].size(), 1u);
    EXPECT_EQ(Plant(R"({"sunflowerId":2,"landId":"61099001"})"), status::kSunflowerNotFound);

    struct Refusal {
        const char* body;
        int status;
    };
    // The first row relies on the planting at the top of this test. The bad requests fix the
    // types: planting wants the plant id as a whole JSON number and the land id as a string, so
    // 2.1e15 is refused although its value is whole.
    const Refusal refusals[] = {
        {R"({"plantId":9007199254740997,"landId":"40079912"})", status::kPlantInUse},
        {R"({"plantId":3100008012000031,"landId":"40079912"})", status::kPlantInUse},
        {R"({"plantId":42,"landId":"40079912"})", status::kPlantNotFound},
        {R"({"plantId":2100001012000021,"landId":"52088934"})", status::kLandNotFound},
        {R"({"plantId":2100001012000021,"landId":"77"})", status::kLandNotFound},
        {R"({"plantId":2100001012000021,"landId":40079912})", status::kBadRequest},
        {R"({"plantId":2.1e15,"landId":"40079912"})", status::kBadRequest},
        {R"({"plantId":"2100001012000021","landId":"40079912"})", status::kBadRequest},
        {R"({"landId":"40079912"})", status::kBadRequest},
        {"not json", status::kBadRequest},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(Plant(r.body), r.status) << r.body;
}

TEST_F(ServicesAssets, AddPlantFillsAnEmptyFarm) {
    // The first farm in the free-slots list, which stands empty on land 0.
    const std::string farm = "6150a1c2e4b0f1a2b3c4d511";
    const auto add = [&](const std::string& body) {
        return Post("farm/add-plant", body).value("status", -1);
    };
    // The refused attempts come first and must leave the farm empty, or the valid one after them
    // would fail.
    EXPECT_EQ(add(R"({"plantId":2100001012000021,"landId":"31068917","farmId":")" + farm + "\"}"),
              status::kFarmNotFound);  // the farm stands on another land
    EXPECT_EQ(add(R"({"plantId":2100001012000021,"landId":"0"})"), status::kBadRequest);
    EXPECT_EQ(add(R"({"plantId":2100001012000021,"landId":"0","farmId":")" + farm + "\"}"), 0);
    EXPECT_EQ(add(R"({"plantId":2200006512000022,"landId":"0","farmId":")" + farm + "\"}"),
              status::kLandFull);  // now it holds a plant
    const auto page = Fetch("v2/farms/?plantId=2100001012000021&offset=0&limit=10");
    ASSERT_EQ(page["data"].size(), 1u);
    EXPECT_EQ(page["data"][0]["_id"], farm);
    // The free-slots list began with two empty farms; filling one leaves the other.
    EXPECT_EQ(Fetch("farms/free-slots")["data"]["farm"].size(), 1u);
}

TEST_F(ServicesAssets, CleaningALandRemovesItsFarms) {
    const int before = FarmCount();
    // Here the land id is a number, unlike in the planting requests, and the same digits sent as a
    // string are refused below.
    EXPECT_EQ(Post("farm/removeLand", R"({"landId":9007199254740995})")["status"], 0);
    EXPECT_EQ(FarmCount(), before - 3);
    const auto land = Fetch("my-lands?offset=3&limit=1")["data"][0];
    EXPECT_EQ(land["totalFarming"], (nlohmann::json{{"plant", 0}, {"motherTree", 0}}));
    EXPECT_EQ(land["status"], 0);
    // The 2 free places and the 3 cleared ones make up the full capacity of 5.
    EXPECT_EQ(Slots()[9007199254740995], 5);
    // Cleaning removes farms but not plants: one that stood there is back on the idle list,
    // exactly once.
    auto idle = PlantIds("offset=0&limit=100&type=1&status=0");
    EXPECT_EQ(std::count(idle.begin(), idle.end(), 7700006012000007), 1);

    EXPECT_EQ(Post("farm/removeLand", R"({"landId":12})")["status"], status::kLandNotFound);
    EXPECT_EQ(Post("farm/removeLand", R"({"landId":"9007199254740995"})")["status"],
              status::kBadRequest);
}

TEST_F(ServicesAssets, TheDefaultLandIsClaimedOnce) {
    EXPECT_EQ(Fetch("my-default-land")["data"]["hasDefaultLand"], true);
    EXPECT_EQ(Post("lands/claim-default")["status"], status::kDefaultLandClaimed);

    // Edits the backend's data directly to make a player without a default land. The farms on land
    // 0 go as well, so none is left pointing at a land that is gone.
    server_->backend().WithWorld([](World& world) {
        Player& demo = *world.FindPlayer("demo");
        std::erase_if(demo.farms, [](const Farm& farm) { return farm.landId == 0; });
        std::erase_if(demo.lands, [](const Land& land) { return land.isDefaultLand; });
        return 0;
    });
    EXPECT_EQ(Fetch("my-default-land")["data"]["hasDefaultLand"], false);
    EXPECT_EQ(Post("lands/claim-default")["status"], 0);
    EXPECT_EQ(Fetch("my-default-land")["data"]["hasDefaultLand"], true);
    // The claimed land comes first in the list, with room for 5 plants and no mother tree.
    const auto land = Fetch("my-lands?offset=0&limit=1")["data"][0];
    EXPECT_EQ(land["isDefaultLand"], true);
    EXPECT_EQ(land["land"]["capacity"], (nlohmann::json{{"plant", 5}, {"motherTree", 0}}));
    EXPECT_EQ(Post("lands/claim-default")["status"], status::kDefaultLandClaimed);
}

}  // namespace
}  // namespace services
