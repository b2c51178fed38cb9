/*
 * Drives the farm endpoints over HTTP against a server with seeded data and checks both the
 * replies and the world behind them. The fixture logs in as the demo player and keeps the token; a
 * test then sends a request and reads the farm list, stats or tools again to see what changed.
 * Expected times count from the test clock's start, 2021-10-05T09:59:00Z, and Advance moves that
 * clock and renews the token together. Expected sums rest on the seeded amounts and on the order
 * of steps within a test.
 */
#include <cstdio>
#include <regex>

#include "ServicesFixture.h"
#include "services/StatusCodes.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ServicesTest;

// The demo farms of services/data/farms.json, by their number there.
std::string FarmId(int number) {
    char id[32];
    std::snprintf(id, sizeof id, "6150a1c2e4b0f1a2b3c4d5%02d", number);
    return id;
}

// Keeps the order of the reply, so a comparison with FarmIds also checks sorting and duplicates.
std::vector<std::string> Ids(const nlohmann::json& records) {
    std::vector<std::string> ids;
    for (const auto& record : records)
        ids.push_back(record["_id"].get<std::string>());
    return ids;
}

std::vector<std::string> FarmIds(std::initializer_list<int> numbers) {
    std::vector<std::string> ids;
    for (int number : numbers)
        ids.push_back(FarmId(number));
    return ids;
}

class ServicesFarms : public ServicesTest {
protected:
    // The base class has to run first, because client_ is used right after it.
    void SetUp() override {
        ServicesTest::SetUp();
        // Queries and paths go out exactly as the tests write them, as the game's client sends.
        client_->set_url_encode(false);
        token_ = LoginDemo();
    }

    nlohmann::json Page(const std::string& query) {
        return Body(Get("v2/farms/?" + query, token_));
    }
    // The demo player's record of one farm as the list sends it; null when it is not listed.
    nlohmann::json Farm(const std::string& id) {
        // 100 is the highest limit the list accepts and covers the 14 seeded farms in one page.
        // The page needs a name because the loop walks inside it; a temporary could be gone before
        // the first record is read.
        const auto page = Page("offset=0&limit=100");
        for (const auto& record : page["data"])
            if (record["_id"] == id) return record;
        // Marks the test failed but lets it run on, as the fatal gtest macros can't be used in a
        // method that returns a value.
        ADD_FAILURE() << "no farm " << id;
        return nullptr;
    }
    nlohmann::json Stats() { return Body(Get("farming-stats", token_))["data"]; }
    // Gives -1 for a tool that isn't listed, which can't be mistaken for a listed tool with 0 uses
    // left.
    int Usages(int toolId) {
        const auto tools = Body(Get("my-tools", token_));
        for (const auto& tool : tools["data"])
            if (tool["toolId"] == toolId) return tool["usages"];
        return -1;
    }
    nlohmann::json Post(const std::string& path, const std::string& body = "") {
        return Body(PostJson(path, body, token_));
    }
    int ApplyTool(const std::string& farmId, int toolId) {
        return Post("farms/apply-tool",
                    nlohmann::json{{"farmId", farmId}, {"toolId", toolId}}.dump())
            .value("status", -1);
    }
    // Moves the services' clock, then logs in again, as access tokens last an hour of it.
    void Advance(std::chrono::seconds step) {
        // The clock goes first: a token fetched before the step would have its hour counted from
        // the old time, and a step of an hour or more would leave it expired.
        server_->clock().Advance(step);
        token_ = LoginDemo();
    }

    std::string token_;
};

TEST_F(ServicesFarms, ListIsPagedWithTotal) {
    const auto first = Page("offset=0&limit=10");
    EXPECT_EQ(first["status"], 0);
    EXPECT_EQ(first["total"], 14);
    EXPECT_EQ(Ids(first["data"]), FarmIds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const auto second = Page("offset=10&limit=10");
    EXPECT_EQ(second["total"], 14);
    EXPECT_EQ(Ids(second["data"]), FarmIds({11, 12, 13, 14}));
    // An offset past the end is a valid question with an empty answer: status 0 and an empty list,
    // not null.
    const auto past = Page("offset=20&limit=10");
    EXPECT_EQ(past["status"], 0);
    EXPECT_EQ(past["total"], 14);
    EXPECT_TRUE(past["data"].is_array() && past["data"].empty());
    // Without a query the first ten come, as for "offset=0&limit=10".
    EXPECT_EQ(Ids(Page("")["data"]), Ids(first["data"]));

    server_->backend().WithWorld([](World& world) { world.farmListTotal = false; });
    const auto untotalled = Page("offset=0&limit=10");
    EXPECT_EQ(untotalled["data"].size(), 10u);
    EXPECT_FALSE(untotalled.contains("total"));
}

TEST_F(ServicesFarms, FiltersNarrowThePlantedFarms) {
    struct Case {
        const char* query;
        std::vector<std::string> ids;
    };
    // 9007199254740993 is 2^53 + 1, which a double rounds to 9007199254740992; finding farm 2 by
    // the first and nothing by the second shows that ids are compared as integers. Values in one
    // comma list widen the result, while separate filters must match together: fire gives farms 3
    // and 5, and rarity 1 on top leaves 3. An unknown element matches nothing, but an unknown
    // rarity is refused further down.
    const Case cases[] = {
        {"plantId=9007199254740993", FarmIds({2})},
        {"plantId=9007199254740992", {}},
        {"elements=fire", FarmIds({3, 5})},
        {"elements=fire,ice", FarmIds({2, 3, 5})},
        {"elements=fire%2Cice", FarmIds({2, 3, 5})},
        {"rarities=2,3", FarmIds({2, 7, 8, 10})},
        {"elements=fire&rarities=1", FarmIds({3})},
        {"plantId=1000001&elements=fire&rarities=0", FarmIds({5})},
        {"elements=mud", {}},
        {"plantId=1%26offset%3D500", {}},
        // Empty values are no filter: every farm, slots without plant too.
        {"plantId=&elements=&rarities=&limit=100",
         FarmIds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto page = Page(c.query);
        EXPECT_EQ(page["status"], 0);
        EXPECT_EQ(Ids(page["data"]), c.ids);
        EXPECT_EQ(page["total"], c.ids.size());
    }
    // Filtering comes before paging. The matches are 2, 7, 8 and 10; offset 2 skips the first two,
    // and the total still says 4.
    const auto paged = Page("rarities=2,3&offset=2&limit=10");
    EXPECT_EQ(Ids(paged["data"]), FarmIds({8, 10}));
    EXPECT_EQ(paged["total"], 4);

    // The offset may not be negative, the limit must lie above 0 and not above 100, and rarities
    // end at 3. One bad entry, as in 1,x, spoils the whole list.
    for (const char* bad : {"offset=-10&limit=10", "offset=0&limit=0", "offset=0&limit=101",
                            "offset=ten&limit=10", "rarities=4", "rarities=1,x"}) {
        SCOPED_TRACE(bad);
        const auto page = Page(bad);
        EXPECT_EQ(page["status"], status::kBadRequest);
        EXPECT_TRUE(page["data"]["message"].is_string());
    }
}

TEST_F(ServicesFarms, RecordsCarryWhatTheCardsRead) {
    const auto reply = Get("v2/farms/?offset=0&limit=100", token_);
    // The raw text is searched, because the digits sent are what counts and not what a parser
    // makes of them.
    ASSERT_TRUE(reply);
    // Ids beyond 2^53 go out digit for digit, as JSON integers.
    EXPECT_NE(reply->body.find("\"plantId\":9007199254740993"), std::string::npos);
    EXPECT_NE(reply->body.find("\"plantId\":9007199900000001"), std::string::npos);
    EXPECT_NE(reply->body.find("\"landId\":9007199254740995"), std::string::npos);
    EXPECT_NE(reply->body.find("\"status\":0,"), std::string::npos);
    // Dates sent as null have no quotes and are passed over. Group 2 is the date itself, which
    // must look like 2021-10-05T08:59:00.000Z.
    const std::regex date("\"(startTime|harvestTime|pausedTime|cancelAt)\":\"([^\"]*)\"");
    int dates = 0;
    for (std::sregex_iterator it(reply->body.begin(), reply->body.end(), date), end; it != end;
         ++it, ++dates) {
        EXPECT_TRUE(
            std::regex_match((*it)[2].str(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.000Z)")))
            << (*it)[0];
    }
    // Without this count the loop would also pass on a body where the pattern matched nothing.
    EXPECT_GT(dates, 10);

    // Farm 1 runs a 4-hour cycle worth 12 LE. It started at 08:59, an hour before the test clock,
    // and is due at 12:59. Its plant id needs more than 32 bits.
    const auto planted = Farm(FarmId(1));
    EXPECT_EQ(planted["plantId"].get<std::int64_t>(), 12345678123);
    EXPECT_EQ(planted["landId"], 31068917);
    EXPECT_EQ(planted["plant"]["type"], 1);
    // Pictures are served by the services themselves, at their own address.
    EXPECT_EQ(planted["plant"]["iconUrl"], server_->RootUrl() + "pictures/plants/water_lily.png");
    // The outer parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(planted["plant"]["farmConfig"], (nlohmann::json{{"le", 12}, {"hours", 4}}));
    EXPECT_EQ(planted["plant"]["stats"]["type"], "water");
    EXPECT_EQ(planted["land"]["x"], 3);
    EXPECT_EQ(planted["land"]["y"], -16);
    EXPECT_EQ(planted["land"]["elements"]["fire"], 1);
    EXPECT_EQ(planted["land"]["elements"]["ice"], 0);
    EXPECT_EQ(planted["stage"], "farming");
    EXPECT_EQ(planted["totalHarvest"], 36);
    EXPECT_EQ(planted["hasSynergy"], true);
    EXPECT_EQ(planted["hasCrow"], false);
    EXPECT_EQ(planted["needWater"], false);
    EXPECT_EQ(planted["activeTools"], nlohmann::json::parse(R"([{"type": "POT", "id": 1,
        "count": 2}, {"type": "WATER", "id": 3, "count": 1}])"));
    EXPECT_EQ(planted["startTime"], "2021-10-05T08:59:00.000Z");
    EXPECT_EQ(planted["harvestTime"], "2021-10-05T12:59:00.000Z");
    EXPECT_TRUE(planted["pausedTime"].is_null());
    EXPECT_TRUE(planted["cancelAt"].is_null());

    // A paused farm keeps the harvest time it had when the crow came, although the clock has gone
    // on 20 minutes since.
    const auto crow = Farm(FarmId(2));
    EXPECT_EQ(crow["stage"], "paused");
    EXPECT_EQ(crow["pausedTime"], "2021-10-05T09:39:00.000Z");
    EXPECT_EQ(crow["harvestTime"], "2021-10-05T10:39:00.000Z");
    EXPECT_EQ(Farm(FarmId(6))["cancelAt"], "2021-10-05T10:00:30.000Z");

    const auto sunflower = Farm(FarmId(9));
    EXPECT_EQ(sunflower["plantId"].get<std::int64_t>(), 8800000000000101);
    EXPECT_EQ(sunflower["plant"]["sunflowerId"], 1);
    EXPECT_EQ(sunflower["plant"]["farmConfig"], (nlohmann::json{{"le", 2}, {"hours", 6}}));
    EXPECT_FALSE(sunflower["plant"].contains("stats"));

    // An empty slot leaves plantId out but sends plant as null, so a reader must allow for both
    // forms.
    const auto slot = Farm(FarmId(11));
    EXPECT_FALSE(slot.contains("plantId"));
    EXPECT_TRUE(slot["plant"].is_null());
    EXPECT_EQ(slot["stage"], "new");
    EXPECT_EQ(slot["activeTools"].size(), 1u);
}

TEST_F(ServicesFarms, StatsAndToolsComeFromTheWorld) {
    // The 95 is made up of 36 on farm 1, 15 on farm 8, and 24, 4 and 16 on other farms. The
    // harvest and stop tests count down from it.
    EXPECT_EQ(Stats(), nlohmann::json::parse(R"({"totalHarvestable": 95, "qbxToFarm": 120000,
        "qbxMyFarmed": 3450, "seedsMyFarmed": 27, "leWallet": 500, "usagesSunflower": 4})"));
    const auto tools = Body(Get("my-tools", token_));
    EXPECT_EQ(tools["status"], 0);
    EXPECT_EQ(tools["data"], nlohmann::json::parse(R"([{"toolId": 1, "usages": 4},
        {"toolId": 2, "usages": 0}, {"toolId": 3, "usages": 3}, {"toolId": 4, "usages": 2}])"));
}

TEST_F(ServicesFarms, HarvestMovesLeIntoTheWallet) {
    // The 36 LE take the wallet from 500 to 536 and the harvestable total from 95 to 59. A second
    // harvest finds nothing and is refused, so a repeated request can't pay twice.
    const auto one = Post("farms/" + FarmId(1) + "/harvest");
    EXPECT_EQ(one["status"], 0);
    EXPECT_EQ(one["data"]["amount"], 36);
    EXPECT_EQ(Farm(FarmId(1))["totalHarvest"], 0);
    EXPECT_EQ(Stats()["leWallet"], 536);
    EXPECT_EQ(Stats()["totalHarvestable"], 59);
    EXPECT_EQ(Post("farms/" + FarmId(1) + "/harvest")["status"], status::kNothingToHarvest);
    EXPECT_EQ(Post("farms/" + FarmId(14) + "/harvest")["status"], status::kNothingToHarvest);
    EXPECT_EQ(Post("farms/nothing/harvest")["status"], status::kFarmNotFound);
    // A cancelled farm still gives what it grew.
    EXPECT_EQ(Post("farms/" + FarmId(8) + "/harvest")["data"]["amount"], 15);

    // Farms 1 and 8 are already harvested, so 95 - 36 - 15 = 44 is left for this call.
    const auto all = Post("farms/harvest-all");
    EXPECT_EQ(all["status"], 0);
    EXPECT_EQ(all["data"]["amount"], 24 + 4 + 16);
    EXPECT_EQ(Stats()["leWallet"], 500 + 95);
    EXPECT_EQ(Stats()["totalHarvestable"], 0);
    EXPECT_EQ(Post("farms/harvest-all")["status"], status::kNothingToHarvest);
    EXPECT_EQ(Stats()["leWallet"], 595);

    // Another player's farms are out of reach and untouched.
    const std::string neighbour = server_->backend().IssueAccessToken("neighbour");
    // Farm 3 belongs to the demo player, and the neighbour gets the same answer as for an id that
    // doesn't exist. The 5 LE below are the neighbour's own, which the demo player's harvest-all
    // left alone.
    EXPECT_EQ(Status(PostJson("farms/" + FarmId(3) + "/harvest", "", neighbour)),
              status::kFarmNotFound);
    EXPECT_EQ(Body(Get("farming-stats", neighbour))["data"]["totalHarvestable"], 5);
}

TEST_F(ServicesFarms, ToolsSpendUsesAndChangeTheFarm) {
    // Water quenches a thirsty land.
    EXPECT_EQ(ApplyTool(FarmId(4), 3), 0);
    auto farm = Farm(FarmId(4));
    EXPECT_EQ(farm["needWater"], false);
    EXPECT_EQ(farm["activeTools"].back(),
              nlohmann::json::parse(R"({"type": "WATER", "id": 3, "count": 1})"));
    EXPECT_EQ(Usages(3), 2);

    // The crow tool chases the crow; the cycle resumes where the crow stopped it 20 minutes ago.
    EXPECT_EQ(ApplyTool(FarmId(2), 4), 0);
    // The pause ran from 09:39 to 09:59, so the due time of 10:39 moves by 20 minutes to 10:59.
    farm = Farm(FarmId(2));
    EXPECT_EQ(farm["hasCrow"], false);
    EXPECT_EQ(farm["stage"], "farming");
    EXPECT_TRUE(farm["pausedTime"].is_null());
    EXPECT_EQ(farm["harvestTime"], "2021-10-05T10:59:00.000Z");
    EXPECT_EQ(Usages(4), 1);

    // A pot on a new farm starts it now, for one cycle of its plant (3 hours).
    EXPECT_EQ(ApplyTool(FarmId(5), 1), 0);
    farm = Farm(FarmId(5));
    EXPECT_EQ(farm["stage"], "farming");
    EXPECT_EQ(farm["startTime"], "2021-10-05T09:59:00.000Z");
    EXPECT_EQ(farm["harvestTime"], "2021-10-05T12:59:00.000Z");
    EXPECT_EQ(farm["activeTools"],
              nlohmann::json::parse(R"([{"type": "POT", "id": 1, "count": 1}])"));
    // A pot on a farm about to be cancelled lifts the cancellation.
    EXPECT_EQ(ApplyTool(FarmId(6), 1), 0);
    EXPECT_TRUE(Farm(FarmId(6))["cancelAt"].is_null());
    // The seeded cancel time is 10:00:30 and this goes on to 10:01:00, so a cancellation that was
    // merely hidden from the record would take effect now. The two pots bring tool 1 from 4 uses
    // to 2.
    Advance(120s);
    EXPECT_EQ(Farm(FarmId(6))["stage"], "farming");
    EXPECT_EQ(Usages(1), 2);
}

TEST_F(ServicesFarms, ToolRefusalsSpendNothing) {
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    const auto apply = [](const std::string& farmId, int toolId) {
        return nlohmann::json{{"farmId", farmId}, {"toolId", toolId}}.dump();
    };
    // The refusals differ by cause: tool 2 is known but has 0 uses, tools 3 and 4 have uses but
    // nothing to do on these farms, and 5 and 9 aren't offered. An empty list is valid JSON but
    // still a bad request, as an object is expected.
    const Case cases[] = {
        {"cancelled farm", apply(FarmId(7), 1), status::kFarmStopped},
        {"no uses left", apply(FarmId(5), 2), status::kNotEnoughTools},
        {"water on a farm that is not thirsty", apply(FarmId(1), 3), status::kToolNotNeeded},
        {"crow tool without crow", apply(FarmId(4), 4), status::kToolNotNeeded},
        {"greenhouse not offered", apply(FarmId(1), 5), status::kToolNotFound},
        {"unknown tool", apply(FarmId(1), 9), status::kToolNotFound},
        {"unknown farm", apply("nothing", 3), status::kFarmNotFound},
        {"farm id a number", R"({"farmId": 5, "toolId": 3})", status::kBadRequest},
        {"tool id missing", R"({"farmId": "x"})", status::kBadRequest},
        {"body not JSON", "farmId=x&toolId=3", status::kBadRequest},
        {"body a list", "[]", status::kBadRequest},
    };
    const auto tools = Body(Get("my-tools", token_))["data"];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Post("farms/apply-tool", c.body)["status"], c.status);
    }
    EXPECT_EQ(Body(Get("my-tools", token_))["data"], tools);

    // The last use goes, then the tool is refused.
    EXPECT_EQ(ApplyTool(FarmId(2), 4), 0);
    EXPECT_EQ(ApplyTool(FarmId(3), 4), 0);
    EXPECT_EQ(Usages(4), 0);
    // Gives farm 1 a crow, so that the tool would have work there. Without it the refusal could be
    // kToolNotNeeded, as in the table above, and would prove nothing about the uses.
    server_->backend().WithWorld([](World& world) {
        world.FindPlayer("demo")->farms[0].hasCrow = true;
        return 0;
    });
    EXPECT_EQ(ApplyTool(FarmId(1), 4), status::kNotEnoughTools);
}

TEST_F(ServicesFarms, StoppingAFarmAndRemovingADeadPlantEmptyTheSlot) {
    // A stopped farm goes straight to an empty slot and not to the cancelled stage, so no
    // remove-plant call is needed afterwards.
    EXPECT_EQ(Post("farms/" + FarmId(1) + "/deactivate/")["status"], 0);
    auto farm = Farm(FarmId(1));
    EXPECT_FALSE(farm.contains("plantId"));
    EXPECT_TRUE(farm["plant"].is_null());
    EXPECT_EQ(farm["stage"], "new");
    EXPECT_EQ(farm["totalHarvest"], 0);
    EXPECT_TRUE(farm["harvestTime"].is_null());
    EXPECT_EQ(farm["activeTools"].size(), 2u) << "the pots stay on the slot";
    // Its LE is lost, not paid.
    EXPECT_EQ(Stats()["totalHarvestable"], 95 - 36);
    EXPECT_EQ(Stats()["leWallet"], 500);
    EXPECT_EQ(Post("farms/" + FarmId(1) + "/deactivate/")["status"], status::kFarmStopped);
    EXPECT_EQ(Post("farms/nothing/deactivate/")["status"], status::kFarmNotFound);
    // The closing slash is part of the route. Without it the miss shows in the HTTP status, not in
    // the status of a JSON body.
    const auto noSlash = PostJson("farms/" + FarmId(1) + "/deactivate", "", token_);
    ASSERT_TRUE(noSlash);
    EXPECT_EQ(noSlash->status, 404);

    // The status is returned by value, a copy made before the temporary reply is gone.
    const auto remove = [&](const std::string& farmId) {
        return Post("farm/remove-plant", nlohmann::json{{"farmId", farmId}}.dump())["status"];
    };
    EXPECT_EQ(remove(FarmId(4)), status::kFarmNotReady) << "a growing plant is not dead";
    EXPECT_EQ(remove(FarmId(7)), 0);
    EXPECT_TRUE(Farm(FarmId(7))["plant"].is_null());
    EXPECT_EQ(remove(FarmId(7)), status::kFarmNotReady);
    EXPECT_EQ(remove("nothing"), status::kFarmNotFound);
    EXPECT_EQ(Post("farm/remove-plant", "{}")["status"], status::kBadRequest);

    // The plants are free again and their lands count them no more.
    server_->backend().WithWorld([](World& world) {
        const Player& demo = *world.FindPlayer("demo");
        for (const auto& plant : demo.plants) {
            if (plant.plantId == 12345678123 || plant.plantId == 5500008912000011) {
                EXPECT_EQ(plant.status, 0) << plant.plantId;
            }
        }
        EXPECT_EQ(demo.lands[1].totalFarming.plant, 2);  // farms 2 and 13 stay on it
        EXPECT_EQ(demo.lands[3].totalFarming.plant, 2);  // farms 6 and 8
        return 0;
    });
}

TEST_F(ServicesFarms, PathIdsArePercentDecoded) {
    const std::string odd = "odd/id ?#%";
    server_->backend().WithWorld([&](World& world) {
        auto& farms = world.FindPlayer("demo")->farms;
        // The type needs its namespace because the fixture's method Farm hides it here. The copy
        // gets its own id before it joins the list, so no id occurs twice.
        services::Farm copy = farms[7];  // cancelled, 15 LE
        copy.id = odd;
        farms.push_back(copy);
        return 0;
    });
    // The client's own encoding is off, or %2F would go out as %252F. The server has to find the
    // route before it decodes the id, since the decoded slash would otherwise cut the path in two.
    const std::string encoded = "odd%2Fid%20%3F%23%25";
    const auto harvest = Post("farms/" + encoded + "/harvest");
    EXPECT_EQ(harvest["status"], 0);
    EXPECT_EQ(harvest["data"]["amount"], 15);
    EXPECT_EQ(Post("farms/" + encoded + "/deactivate/")["status"], 0);
    EXPECT_TRUE(Farm(odd)["plant"].is_null());
    EXPECT_EQ(Farm(FarmId(8))["totalHarvest"], 15) << "the farm it was copied from is untouched";
    // The log keeps the path as it was sent.
    EXPECT_EQ(server_->requests().EntriesFor("farms/" + encoded + "/harvest").size(), 1u);
}

TEST_F(ServicesFarms, TheClockGrowsAndCancelsFarms) {
    struct Case {
        const char* name;
        std::chrono::seconds advance;  // from the start
        int farm;
        int totalHarvest;
        const char* stage;
        const char* harvestTime;
    };
    // A due time is reached when the clock equals it: the mother tree gives nothing at 59s and 40
    // LE at 60s. One long step catches up on the cycles it passes. In 240 hours farm 1 completes
    // 60 cycles, the first at 12:59 on 5 October and the last at 08:59 on 15 October, which adds
    // 720 LE to its 36 and leaves 12:59 that day as the next due time. Farm 4 is due at 10:29 and
    // 12:29 within its 3 hours.
    const Case cases[] = {
        {"a second before the mother tree ripens", 59s, 10, 0, "farming",
         "2021-10-05T10:00:00.000Z"},
        {"the mother tree ripens and starts its next day", 60s, 10, 40, "farming",
         "2021-10-06T10:00:00.000Z"},
        {"the cancel time has not come", 89s, 6, 0, "farming", "2021-10-05T13:49:00.000Z"},
        {"the cancel time has come", 90s, 6, 0, "cancelled", "2021-10-05T13:49:00.000Z"},
        {"a crow holds the clock still", 3h, 2, 0, "paused", "2021-10-05T10:39:00.000Z"},
        {"a thirsty farm still grows: two cycles of 2 hours", 3h, 4, 12, "farming",
         "2021-10-05T14:29:00.000Z"},
        {"ten days of 4-hour cycles", 240h, 1, 36 + 60 * 12, "farming", "2021-10-15T12:59:00.000Z"},
        {"a cancelled farm grows nothing", 240h, 8, 15, "cancelled", nullptr},
        {"a new farm waits for its pot", 240h, 5, 0, "new", nullptr},
        {"a farm without dates waits", 240h, 13, 0, "farming", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts farms and clock back to the start, since the steps of the rows would otherwise add
        // up.
        server_->ResetAll();
        Advance(c.advance);
        const auto record = Farm(FarmId(c.farm));
        EXPECT_EQ(record["totalHarvest"], c.totalHarvest);
        EXPECT_EQ(record["stage"], c.stage);
        if (c.harvestTime) {
            EXPECT_EQ(record["harvestTime"], c.harvestTime);
        }
    }

    // What grew is harvestable and counted in the stats.
    server_->ResetAll();
    Advance(60s);
    EXPECT_EQ(Stats()["totalHarvestable"], 95 + 40);
    EXPECT_EQ(Post("farms/" + FarmId(10) + "/harvest")["data"]["amount"], 40);
    // The crow sat from 09:39 to 11:59: the cycle ends that much later and grows from then on.
    Advance(2h - 60s);
    // It is 11:59 now, so 2 hours 20 minutes of pause are added to the old due time of 10:39.
    EXPECT_EQ(ApplyTool(FarmId(2), 4), 0);
    EXPECT_EQ(Farm(FarmId(2))["harvestTime"], "2021-10-05T12:59:00.000Z");
    Advance(1h - 1s);
    EXPECT_EQ(Farm(FarmId(2))["totalHarvest"], 0);
    Advance(1s);
    EXPECT_EQ(Farm(FarmId(2))["totalHarvest"], 30);
}

TEST_F(ServicesFarms, EveryFarmEndpointWantsAPlayer) {
    const std::pair<const char*, std::string> routes[] = {
        {"GET", "v2/farms/?offset=0&limit=10"},
        {"GET", "farming-stats"},
        {"GET", "my-tools"},
        {"POST", "farms/harvest-all"},
        {"POST", "farms/" + FarmId(1) + "/harvest"},
        {"POST", "farms/" + FarmId(1) + "/deactivate/"},
        {"POST", "farms/apply-tool"},
        {"POST", "farm/remove-plant"},
    };
    for (const auto& [method, path] : routes) {
        SCOPED_TRACE(path);
        // The empty token stands for a request without an authorization header, the other for a
        // header in the right form with a token that was not issued.
        for (const std::string& token : {std::string(), std::string("not-a-token")}) {
            const httplib::Headers headers =
                token.empty() ? httplib::Headers{}
                              : httplib::Headers{{"authorization", "Bearer Token: " + token}};
            // The method becomes a std::string so that texts are compared and not pointers. The
            // body is well formed for the routes that read one, so the refusal comes from the
            // token.
            const auto reply = std::string(method) == "GET"
                                   ? client_->Get("/api/" + path, headers)
                                   : client_->Post("/api/" + path, headers, R"({"farmId": "x",
                                                   "toolId": 3})",
                                                   "application/json");
            EXPECT_EQ(Status(reply), status::kAccessTokenExpired);
        }
    }
    // Nothing changed hands.
    EXPECT_EQ(Stats()["leWallet"], 500);
    // A harvest that slipped through would have raised the wallet, and a stopped farm 1 would have
    // lowered this total.
    EXPECT_EQ(Stats()["totalHarvestable"], 95);
}

}  // namespace
}  // namespace services
