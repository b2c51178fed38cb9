// The route-map scene fetches its configuration from the stand-in web app through the redirect,
// applies it only when it passes as a whole, and retries failures a bounded number of times
// before a notice sends the player back.
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "RouteMapFixture.h"
#include "core/ui/UINotify.h"
#include "engine/ui/UiTestDriver.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/UIToastFishing.h"
#include "services/RouteConfigEndpoints.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;

// Matches the first leg of the fetch, whatever the deployment id. The redirect's second leg is
// macros/echo, so a fault can be placed on either one.
constexpr const char* kExecPattern = "macros/s/{id}/exec";

class RouteConfigFetchTest : public routetest::RouteMapTest {
protected:
    bool Loaded(GatheringManager& controller) { return !controller.lstConfig.empty(); }
    // A null toast counts as not shown, so this can be polled from the first frame. ToastText has
    // no such check and is for use once this has returned true.
    bool ToastShown(GatheringManager& controller) {
        return controller.toast && controller.toast->gameObject().activeSelf();
    }
    std::string ToastText(GatheringManager& controller) {
        return controller.toast->txtTitle->text() + " | " + controller.toast->txtDes->text();
    }
    // The demo configuration with one change.
    std::string DemoWith(const std::function<void(ordered_json&)>& edit) {
        // Edits a parsed copy and returns it as text; the server keeps its own body until the
        // result is given to SetBody. Ordered JSON keeps the rows in their order.
        auto json = ordered_json::parse(server->routeConfig().Body());
        edit(json);
        return json.dump();
    }
    // Relies on the caller having set the balance to 500 and then zeroed infoPosts before the
    // load, as the fixture's SetUp also does. A configuration that fails part-way must leave the
    // rows, the balances and the map alike untouched.
    void ExpectNothingApplied(GatheringManager& controller) {
        EXPECT_TRUE(controller.lstConfig.empty());
        EXPECT_EQ(user().UserLE(), 500) << "the balances are left alone";
        EXPECT_EQ(infoPosts, 0);
        EXPECT_EQ(controller.routesMapManager->CurrentMap(), nullptr);
    }
};

TEST_F(RouteConfigFetchTest, ReadsTheDemoConfigurationThroughTheRedirect) {
    // A non-zero balance makes the load's reset to 0 visible. The counter is zeroed afterwards, so
    // the six posts expected below come from the load alone.
    user().UserWood(7);
    infoPosts = 0;
    auto& controller = LoadRouteMap();
    ASSERT_TRUE(RunUntil([&] { return Loaded(controller); }));
    EXPECT_FALSE(controller.loading->activeSelf());

    const auto paths = Paths();
    // One request for each leg of the redirect; a retry would add more.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], std::string("GET macros/s/") + services::kDemoDeploymentId + "/exec");
    EXPECT_EQ(paths[1], "GET macros/echo");

    ASSERT_EQ(controller.lstConfig.size(), 5u);
    EXPECT_EQ(controller.lstConfig[1]->types,
              (std::vector{MiniGameType::Mining, MiniGameType::Fishing}));
    EXPECT_EQ(static_cast<int>(user().Stamina.stamina), 300);
    EXPECT_EQ(user().UserStaminaMax(), 500);
    for (int balance : {user().UserWood(), user().UserLE(), user().UserGold(), user().UserFish()})
        EXPECT_EQ(balance, 0);
    EXPECT_EQ(infoPosts, 6);
    EXPECT_EQ(Count("InitSheetData:{"), 1);

    // The fixed-layout route: one node per type of each row, and its fee table.
    auto& routes = *controller.routesMapManager;
    ASSERT_NE(routes.CurrentMap(), nullptr);
    EXPECT_EQ(routes.CurrentMap()->nodes.size(), 8u);
    EXPECT_EQ(routes.CurrentMap()->configName, "abc");
    ASSERT_EQ(routes.config.layers.size(), 5u);
    // Positions count from zero as row, then place in the row. Row 1 holds Mining and Fishing, so
    // {1, 1} is its Fishing node; a position without data gives null, as {2, 1} does.
    const auto* fishing = routes.GetMiniGameData({1, 1});
    ASSERT_NE(fishing, nullptr);
    EXPECT_EQ(fishing->nodeType, MiniGameType::Fishing);
    EXPECT_EQ(fishing->startGameStaminaFee, 20);
    EXPECT_EQ(fishing->SkipLE, 80);
    EXPECT_EQ(routes.GetMiniGameData({2, 1}), nullptr);
    EXPECT_FALSE(ToastShown(controller));
}

TEST_F(RouteConfigFetchTest, AFailedFetchToastsHidesLoadingAndTriesAgain) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* reason;
    };
    const Case cases[] = {
        // First, on a fresh connection: curl itself sends again once on a reused one that drops.
        {"dropped", [&] { server->controls().DropConnection(kExecPattern); }, ""},
        {"http error", [&] { server->controls().FailHttp(kExecPattern, 500); }, "500"},
        {"not json", [&] { server->controls().AnswerNotJson("macros/echo"); }, "not JSON"},
        {"a body of our own",
         [&] { server->controls().AnswerNotJson(kExecPattern, R"(["a", "list"])"); },
         "not a JSON object"},
        {"bad integer cell",
         [&] {
             // One bad cell rejects the whole configuration, including the rows that are good. The
             // expected reason names the row, the column and the offending value.
             server->routeConfig().SetBody(
                 DemoWith([](ordered_json& j) { j["checkpoint_3"]["skip_stamina"] = "lots"; }));
         },
         "checkpoint_3.skip_stamina is not a 32-bit integer: \"lots\""},
        {"six nodes in a row",
         [&] {
             // Node types are separated by spaces, so these six words make six nodes, and the row
             // is refused for its size.
             server->routeConfig().SetBody(DemoWith([](ordered_json& j) {
                 j["checkpoint_2"]["checkpoint"] = "Mining Fishing Mining Fishing Boss Mystery";
             }));
         },
         "checkpoint_2 has 6 nodes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the reset comes before the new fault, which it would otherwise undo.
        // The counter is zeroed after the balance is set, and the log is cleared so that its
        // counts cover this case alone. The fault must be in place before the load, because the
        // fetch starts in the scene's first frame.
        server->ResetAll();
        user().SetUserLE(500);
        log.Clear();
        infoPosts = 0;
        c.fault();
        auto& controller = LoadRouteMap();
        ASSERT_TRUE(RunUntil([&] { return ToastShown(controller); }));
        test->Frame();
        EXPECT_FALSE(controller.loading->activeSelf());
        EXPECT_EQ(controller.toast->txtTitle->text(), "Error");
        EXPECT_TRUE(controller.toast->txtDes->text().starts_with("data error: "))
            << ToastText(controller);
        EXPECT_NE(controller.toast->txtDes->text().find(c.reason), std::string::npos)
            << ToastText(controller);
        EXPECT_EQ(log.Count("data error"), 0)
            << "the reason is logged once, without the toast's words";
        ExpectNothingApplied(controller);

        // The next try comes a second later and reads the configuration.
        server->routeConfig().Restore();
        // The retry is due after one second: at 0.9 s nothing may be loaded yet, and 0.2 s more
        // passes the mark.
        test->Run(0.9);
        Settle();
        EXPECT_TRUE(controller.lstConfig.empty());
        test->Run(0.2);
        ASSERT_TRUE(RunUntil([&] { return Loaded(controller); }));
        // The failed try and the good one. The six posts match a clean first load, so the failed
        // try posted nothing.
        EXPECT_EQ(Count("LoadSheetData"), 2);
        EXPECT_EQ(infoPosts, 6);
    }
}

// Reward cells are read when a catch asks for them: a damaged one loads, and the server still
// answers the catch with its wood.
TEST_F(RouteConfigFetchTest, ABadRewardCellLoadsAndTheServerStillAnswers) {
    // The cell holds JSON cut off in the middle, but dump() escapes it as an ordinary string, so
    // the configuration around it still parses.
    server->routeConfig().SetBody(DemoWith([](ordered_json& j) {
        j["checkpoint_1"]["big_tree_reward"] = R"({"data": [{"reward": )";
    }));
    auto& controller = LoadRouteMap();
    ASSERT_TRUE(RunUntil([&] { return Loaded(controller); }));
    // Sets the current node by hand, without playing up to it. Node {0, 0} draws its rewards from
    // checkpoint_1, the row damaged above.
    controller.routeMapNode = controller.routesMapManager->CurrentMap()->GetNode({0, 0});
    ASSERT_NE(controller.routeMapNode, nullptr);

    std::string reply;
    controller.StartRoutine(GatheringServer::Instance().PostChoppingTheTree(
        false, true, [&](const std::string& text) { reply = text; }, {}));
    test->Frame();
    // With exceptions turned off, unreadable text gives a discarded value instead of a throw, so
    // the assertion below fails and prints the reply.
    const auto json = ordered_json::parse(reply, nullptr, false);
    ASSERT_TRUE(json.is_object()) << reply;
    EXPECT_EQ(json["status"], 0);
    EXPECT_EQ(json["reward"]["reward"].size(), 1u) << "the wood alone: " << reply;
    EXPECT_EQ(log.Count("big_tree_reward is not a reward object; no rewards"), 1);
}

TEST_F(RouteConfigFetchTest, AHungRequestTimesOut) {
    // The request is accepted but left unanswered, so only the client's timeout can end it. The
    // load below shortens that to 0.5 s from the fixture's default of 15.
    server->controls().Hold(kExecPattern);
    auto& controller = LoadRouteMap(0.5);
    // Waits until the server really holds the request, so the loading check that follows looks at
    // a fetch in progress.
    ASSERT_TRUE(RunUntil([&] { return server->controls().HeldCount() == 1; }));
    EXPECT_TRUE(controller.loading->activeSelf()) << "loading shows while the request runs";
    ASSERT_TRUE(RunUntil([&] { return ToastShown(controller); }));
    EXPECT_FALSE(controller.loading->activeSelf());
    EXPECT_NE(controller.toast->txtDes->text().find("data error: "), std::string::npos);
    ExpectNothingApplied(controller);
    server->controls().ReleaseHeld();
}

TEST_F(RouteConfigFetchTest, AfterTheLastAttemptANoticeLeadsBackToTheFarm) {
    // Creates the renderer that SaveFrame uses near the end; without this call the pointer is
    // null.
    Draw();
    services::Fault fault;
    fault.path = kExecPattern;
    fault.kind = services::FaultKind::HttpError;
    fault.code = 503;
    // The fault must outlast every retry, or a later try would load the configuration and the
    // notice would never come.
    fault.times = services::kEveryTime;
    server->controls().Add(fault);
    auto& controller = LoadRouteMap();
    // The fault stops each try at its first leg, so one logged request is one try; a successful
    // fetch would log two.
    auto tries = [&] { return server->requests().Entries().size(); };
    // The request count alone rises before the client has handled the answer. Waiting also for no
    // pending request and for the loading sign to go means the failure has been dealt with.
    auto failedTries = [&](std::size_t n) {
        return RunUntil([&] {
            return tries() == n && http().pendingCount() == 0 && !controller.loading->activeSelf();
        });
    };
    ASSERT_TRUE(failedTries(1));
    // Five more tries, 1, 2, 4, 8 and 16 s apart, each with its toast.
    const double waits[] = {1, 2, 4, 8, 16};
    for (std::size_t i = 0; i < 5; ++i) {
        // Stops half a second early to show that no try has gone out, then runs the rest. For the
        // 4 s wait, i is 2: after 3.5 s there are still three tries, and the last half second
        // brings the fourth.
        test->Run(waits[i] - 0.5, 0.05);
        Settle();
        EXPECT_EQ(tries(), i + 1) << "not before its time";
        test->Run(0.5);
        ASSERT_TRUE(failedTries(i + 2));
        EXPECT_EQ(controller.toast->txtTitle->text(), "Error");
    }
    // The first try and its five retries make six failures. Each comparison adds 0 or 1, so a line
    // counts only if it is an error that also mentions the status code.
    int reasons = 0;
    for (const auto& line : log.Lines())
        reasons +=
            line.level == engine::LogLevel::Error && line.text.find("503") != std::string::npos;
    EXPECT_EQ(reasons, 6) << "each failure logs its reason";
    ASSERT_TRUE(controller.notify->IsShow());
    EXPECT_EQ(controller.notify->txtTitle->text(), GatheringManager::kLoadFailedTitle);
    // Another doubling would put a seventh try 32 s after the last one, so 40 s is long enough to
    // catch it.
    test->Run(40, 0.25);
    EXPECT_EQ(tries(), 6u) << "no seventh try";
    gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("gathering"),
                        "route-load-failed");
    // The notice does not leave the scene by itself; the lobby loads only once its button is
    // pressed.
    EXPECT_EQ(lobbyLoads, 0);

    engine::ui::UiTestDriver pointer(*test);
    ASSERT_TRUE(pointer.ClickNamed("BtnOk"));
    test->Run(0.5);
    EXPECT_EQ(lobbyLoads, 1);
}

}  // namespace
