// The service wrappers as the backend sees them: verb, path, query and body of each.
#include <functional>

#include "core/net/BackendFixture.h"
#include "core/net/FarmingServices.h"
#include "core/net/WorldTreeServices.h"

namespace {

class FarmingServicesTest : public nettest::BackendTest {
protected:
    void SetUp() override {
        // The base has to go first: the login needs the running server, which issues the access
        // token.
        BackendTest::SetUp();
        LogInDemo();
    }
};

TEST_F(FarmingServicesTest, EachWrapperSendsItsRequest) {
    // A row pairs a call with the request it must cause. The call is wrapped in a function so that
    // it is sent inside the loop, after the request log has been cleared, and not while the table
    // is being built.
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* method;
        const char* path;
        const char* query;
        const char* body;
    };
    // Replies are ignored, since only the outgoing request is under test.
    auto none = [](const std::string&) {};
    // Pages count from zero with ten farms each, so page 2 starts at offset 20. The land id
    // arrives as text but goes out as the number 42, while farm ids stay strings.
    const Case cases[] = {
        {"claim default land", [&] { FarmingServices::RequestClaimDefaultLand(none); }, "POST",
         "lands/claim-default", "", ""},
        {"my default land", [&] { FarmingServices::RequestMyDefaultLand(none, none); }, "GET",
         "my-default-land", "", ""},
        {"farm status", [&] { FarmingServices::RequestFarmStatus(none); }, "GET", "farm-status", "",
         ""},
        {"weather", [&] { FarmingServices::RequestWeather(none, none); }, "GET", "weather-today",
         "", ""},
        {"my lands with the caller's query",
         [&] {
             FarmingServices::RequestMyLands(ResClient::Data{{"offset", 0}, {"limit", 10}}, none,
                                             none);
         },
         "GET", "my-lands", "offset=0&limit=10", ""},
        {"free slots ignore the page", [&] { FarmingServices::RequestChoseLands(4, none, none); },
         "GET", "farms/free-slots", "", ""},
        {"farms, page 2 without filters", [&] { FarmingServices::RequestFarms(2, none, none); },
         "GET", "v2/farms/", "offset=20&limit=10", ""},
        {"farming stats", [&] { FarmingServices::RequestFarmsStats(none, none); }, "GET",
         "farming-stats", "", ""},
        {"my tools", [&] { FarmingServices::RequestMyTools(none, none); }, "GET", "my-tools", "",
         ""},
        {"harvest all", [&] { FarmingServices::RequestHarvestAll(none, none); }, "POST",
         "farms/harvest-all", "", ""},
        {"harvest one", [&] { FarmingServices::RequestHarvestPlant("f1", none, none); }, "POST",
         "farms/f1/harvest", "", ""},
        {"deactivate keeps its slash", [&] { FarmingServices::RequestDeactive("f1", none, none); },
         "POST", "farms/f1/deactivate/", "", ""},
        {"apply tool", [&] { FarmingServices::RequestApplyTool("abc", 3, none, none); }, "POST",
         "farms/apply-tool", "", R"({"farmId":"abc","toolId":3})"},
        {"remove land parses its id",
         [&] { FarmingServices::RequestDeactiveLand("42", none, none); }, "POST", "farm/removeLand",
         "", R"({"landId":42})"},
        {"remove plant", [&] { FarmingServices::RequestRemovePlant("f9", none, none); }, "POST",
         "farm/remove-plant", "", R"({"farmId":"f9"})"},
        {"world tree data", [&] { WorldTreeServices::RequestDatas(none, none); }, "GET",
         "world-tree/datas", "", ""},
        {"give water", [&] { WorldTreeServices::RequestGiveWater(5, none, none); }, "POST",
         "world-tree/give-waters", "", R"({"amount":5})"},
        {"claim reward", [&] { WorldTreeServices::RequestClaimReward(2, none, none); }, "POST",
         "world-tree/claim-reward", "", R"({"type":2})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the request of the previous row would still be listed and the count below
        // would be wrong.
        server->requests().Clear();
        server->controls().OverrideStatus(c.path, 0);
        c.send();
        // Settling waits for several quiet frames, so a wrapper that sent a second request after
        // its first reply would be caught by the count.
        ASSERT_TRUE(Settle());
        auto requests = Requests();
        // This has to abort on failure, because the checks below index the first entry.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].path, c.path);
        EXPECT_EQ(requests[0].query, c.query);
        // The body is compared as exact text, so key order and the difference between 3 and "3"
        // both matter.
        EXPECT_EQ(requests[0].body, c.body);
    }
}

TEST_F(FarmingServicesTest, TheFarmListSendsOnlyTheFiltersThatAreSet) {
    struct Case {
        const char* id;
        const char* elements;
        const char* rarities;
        const char* query;
    };
    // An empty filter is left out altogether, but rarity "0" is text like any other and is sent.
    // The filters come before the paging keys, and page 1 gives offset 10.
    const Case cases[] = {
        {"", "", "", R"({"offset":10,"limit":10})"},
        {"", "", "1,3", R"({"rarities":"1,3","offset":10,"limit":10})"},
        {"123", "fire,ice", "0",
         R"({"plantId":"123","elements":"fire,ice","rarities":"0","offset":10,"limit":10})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // The filters live on the shared player model, so each row sets all three; otherwise a
        // value from the row before would slip into the query.
        user().IdPlantFilter = c.id;
        user().TypePlantFilter = c.elements;
        user().RarityPlantFilter = c.rarities;
        // The query is built without sending anything, so no frames need to run here.
        EXPECT_EQ(FarmingServices::FarmsQuery(1).dump(), c.query);
    }
}

TEST_F(FarmingServicesTest, ALandIdThatIsNotANumberSendsNothing) {
    int calls = 0;
    auto count = [&](const std::string&) { ++calls; };
    // The id starts with digits, so a parser that stopped at the first letter would act on land
    // 12. The whole text has to be a number.
    FarmingServices::RequestDeactiveLand("12a", count, count);
    // Running the frames even though nothing is expected gives a wrongly sent request time to show
    // up in the server's log.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests().empty());
    // Neither callback runs, so the caller hears nothing of the refusal; the log line is the trace
    // it leaves.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count("RequestDeactiveLand:12a"), 1);
}

}  // namespace
