// The chest game as a trip plays it: the route's first layer made a chest row of the stand-in's
// configuration, the scene "TreasureChest" loaded on top of the route map. The frame's claim
// replies, key and time-out states; chests on free cells (too many asked, none, a bad cell);
// rewards granted only on the popup's claim, several entries and several chests; and one node
// played with real pointer input on the drawn screen.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TripFixture.h"
#include "core/ui/UINotify.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Isometric.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/trip/UIPopupLE.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/chest/TreasureChestMiniGame.h"
#include "minigames/chest/TreasureChestPlacement.h"
#include "minigames/chest/TreasureChestScene.h"
#include "minigames/tilemap/MapGenerator.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;

class TreasureChestTripTest : public triptest::TripTest {
protected:
    void SetUp() override {
        triptest::TripTest::SetUp();
        if (HasFatalFailure()) return;
        test->engine().scenes().Register(kTreasureChestScene,
                                         [](engine::Scene&) { BuildTreasureChestScene(); });
    }
    void TearDown() override {
        server->routeConfig().Restore();
        triptest::TripTest::TearDown();
    }
    // The demo configuration with its first layer a chest row.
    void ServeChestRow(const std::string& number, const std::string& reward) {
        auto json = ordered_json::parse(server->routeConfig().Body());
        auto& row = json["checkpoint_1"];
        row["checkpoint"] = "TreasureChest";
        row["treasurechest_number"] = number;
        row["treasurechest_reward"] = reward;
        server->routeConfig().SetBody(json.dump());
    }
    // The trip on the map, then the chest node entered and its game started and settled.
    TreasureChestMiniGame* StartChestGame(const std::string& number, const std::string& reward) {
        ServeChestRow(number, reward);
        controller = &StartTrip();
        Enter(0, 0);
        test->Frames(5);
        EXPECT_EQ(controller->curScene, kTreasureChestScene);
        game = TreasureChestMiniGame::Instance.get();
        EXPECT_NE(game, nullptr) << "the scene is loaded on top";
        return game;
    }
    std::vector<TreasureChestTile*> Chests() const {
        std::vector<TreasureChestTile*> chests;
        for (engine::GameObject* child : game->mapGenerator->tileRoot().children()) {
            auto* chest = child->GetComponent<TreasureChestTile>();
            if (chest && !child->isDestroying()) chests.push_back(chest);
        }
        return chests;
    }
    void SetReward(const std::string& reward) {
        controller->lstConfig[0]->treasurechest_reward = reward;
    }
    int LE() { return user().UserLE(); }

    TreasureChestMiniGame* game = nullptr;
};

// Every claim reply goes through one handling: status 0 takes the pick-up away, any other
// status shows the trip toast and leaves it to be tapped again.
TEST_F(TreasureChestTripTest, ClaimRepliesTakeThePickUpOrShowTheToast) {
    ASSERT_NE(StartChestGame("0", R"({"data": []})"), nullptr);
    struct Case {
        const char* reply;
        bool taken;
        const char* toast;  // empty: none
        const char* line;
    };
    const std::vector<Case> cases = {
        {R"({"status": 0})", true, "", "collect item success"},
        {R"({"status": 1, "message": "Travel Bag Full"})", false, "Error | Travel Bag Full", ""},
        {R"({"status": 2})", false, "Error | Collect item fail", ""},
        {R"({"status": "0"})", false, "Error | Collect item fail", ""},
        {R"({"message": "hello"})", false, "", "cannot get data"},
        {"not json", false, "", "cannot get data"},
        {R"([0])", false, "", "cannot get data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        controller->toast->txtTitle->setText("");
        controller->toast->txtDes->setText("");
        engine::GameObject& pickUp = engine::GameObject::Create("Wood");
        engine::Ref<engine::GameObject> item(&pickUp);
        engine::LogCapture lines;
        game->CollectItem_Success(c.reply, item);
        test->Frames(2);
        EXPECT_EQ(static_cast<bool>(item), !c.taken);
        EXPECT_EQ(lines.Count(std::string("collect item success: ") + c.reply), 1);
        if (*c.line) {
            EXPECT_EQ(lines.Count(c.line), c.taken ? 2 : 1);
        }
        EXPECT_EQ(controller->toast->txtTitle->text().empty() ? std::string() : ToastText(),
                  c.toast);
        if (item) engine::Destroy(item.get());
    }
    // A reply for a pick-up already gone changes nothing.
    engine::Ref<engine::GameObject> gone;
    game->CollectItem_Success(R"({"status": 0})", gone);
}

TEST_F(TreasureChestTripTest, TheKeyFreesTheSkipAndTheTimeOutMovesOnAtOnce) {
    ASSERT_NE(StartChestGame("0", R"({"data": []})"), nullptr);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
    EXPECT_EQ(game->btnNextMap(), &controller->skipGameBtn->gameObject());
    game->OnGetKey();
    game->OnGetKey();
    EXPECT_EQ(SkipState(), GatheringManager::kSkipFree);
    EXPECT_EQ(controller->txtSkipAmount->text(), "1");
    game->OnTimeout();
    EXPECT_EQ(SkipState(), GatheringManager::kSkipTimeOut);
    game->SkipGameClick();
    EXPECT_FALSE(controller->InGame()) << "no fee popup on a time-out";
    EXPECT_FALSE(controller->LeWarning->IsShow());
    test->Frames(2);
    EXPECT_EQ(TreasureChestMiniGame::Instance.get(), nullptr) << "the scene is unloaded";
}

struct PlacementCase {
    const char* number;
    int placed;  // -1: every free cell
    const char* error;
};

class ChestPlacementTest : public TreasureChestTripTest,
                           public ::testing::WithParamInterface<PlacementCase> {};

// Chests stand on free grass cells of their own, one level up; the camera's bounds take them in
// after the third frame end whatever the number.
TEST_P(ChestPlacementTest, ChestsStandOnFreeCellsOfTheirOwn) {
    const PlacementCase& c = GetParam();
    engine::LogCapture lines;
    ASSERT_NE(StartChestGame(c.number, R"({"data": []})"), nullptr);
    const auto free = TreasureChestPlacement::FreeCells(game->mapGenerator->getWorldData());
    ASSERT_GT(free.size(), 4u);
    const auto chests = Chests();
    EXPECT_EQ(int(chests.size()), c.placed < 0 ? int(free.size()) : c.placed);
    if (*c.error) {
        EXPECT_EQ(lines.Count(c.error), 1);
    }
    std::set<std::pair<int, int>> used;
    for (TreasureChestTile* chest : chests) {
        const engine::Vec3 iso = chest->GetComponent<engine::IsoTransform>()->isoPosition();
        EXPECT_EQ(iso.z, 1);
        const engine::Vec2Int cell{int(iso.x), int(iso.y)};
        EXPECT_NE(std::find(free.begin(), free.end(), cell), free.end()) << "a free cell";
        used.insert({cell.x, cell.y});
    }
    EXPECT_EQ(used.size(), chests.size()) << "each on a cell of its own";

    const engine::Rect minMax = game->mapGenerator->getBoundMinMax();
    const auto& camera = *game->cameraMobileControl;
    EXPECT_EQ(camera.boundaryMin, (engine::Vec2{minMax.x - 1, minMax.y - 1}));
    EXPECT_EQ(camera.boundaryMax, (engine::Vec2{minMax.width + 2, minMax.height + 2}));
    EXPECT_EQ(engine::Camera::main(), camera.Cam.get()) << "the game's camera is the main one";
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ChestPlacementTest,
    ::testing::Values(PlacementCase{"4", 4, ""}, PlacementCase{" 2 ", 2, ""},
                      PlacementCase{"0", 0, ""}, PlacementCase{"-3", 0, ""},
                      PlacementCase{"many", 0, "treasurechest_number is not"},
                      PlacementCase{"999", -1, "Not enough free cells for treasure chests: 999"}));

// Rewards are granted on the popup's claim, never on the opening: every entry shown, every
// chest opened before the claim.
TEST_F(TreasureChestTripTest, RewardsAreGrantedOnlyOnTheClaim) {
    ASSERT_NE(StartChestGame("12", R"({"data": []})"), nullptr);
    struct Case {
        const char* name;
        const char* reward;
        int chests;
        bool popup;
        int le;
        bool key;
    };
    const std::vector<Case> cases = {
        {"le and key", R"({"data": [{"reward": [{"le": 30}, {"key": 1}]}]})", 1, true, 30, true},
        {"le 0 and key 2", R"({"data": [{"reward": [{"le": 0}, {"key": 2}]}]})", 1, true, 0, false},
        {"two entries",
         R"({"data": [{"reward": [{"le": 30}]}, {"reward": [{"le": 5}, {"key": 1}]}]})", 1, true,
         35, true},
        {"two chests before the claim", R"({"data": [{"reward": [{"le": 30}]}]})", 2, true, 60,
         false},
        {"no data", R"({"data": []})", 1, false, 0, false},
        {"no data key", R"({})", 1, false, 0, false},
        {"not json", "chest", 1, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetReward(c.reward);
        controller->skipGameBtn->setState(GatheringManager::kSkipPaid);
        const int le = LE();
        auto chests = Chests();
        ASSERT_GE(int(chests.size()), c.chests);
        for (int i = 0; i < c.chests; ++i)
            game->OpenChest(*chests[std::size_t(i)]);
        test->Frames(2);
        EXPECT_EQ(Chests().size(), chests.size() - std::size_t(c.chests)) << "opened chests go";
        EXPECT_EQ(controller->rewardPopup->IsShow(), c.popup);
        EXPECT_EQ(LE(), le) << "nothing before the claim";
        EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
        if (!c.popup) continue;
        test->Run(2.5);
        Click("BtnClaim");
        EXPECT_FALSE(controller->rewardPopup->IsShow());
        EXPECT_EQ(LE(), le + c.le);
        EXPECT_EQ(SkipState(), c.key ? GatheringManager::kSkipFree : GatheringManager::kSkipPaid);
    }
}

// A reward claimed after its game has gone is still granted.
TEST_F(TreasureChestTripTest, AClaimAfterTheGameHasGoneStillGrants) {
    ASSERT_NE(StartChestGame("1", R"({"data": [{"reward": [{"le": 7}, {"key": 1}]}]})"), nullptr);
    ASSERT_EQ(Chests().size(), 1u);
    const int le = LE();
    game->OpenChest(*Chests()[0]);
    game->CompleteGame();
    test->Frames(3);
    ASSERT_EQ(TreasureChestMiniGame::Instance.get(), nullptr);
    ASSERT_TRUE(controller->rewardPopup->IsShow());
    controller->rewardPopup->OnBtnClaim();
    EXPECT_EQ(LE(), le + 7);
}

// One chest node played as a player would: the node tapped on the drawn route map, the chest
// game over it with its own camera, a chest tapped, the rewards claimed, the game completed
// with its button, and the next node entered.
TEST_F(TreasureChestTripTest, AChestNodeIsPlayedWithThePointer) {
    ServeChestRow("3", R"({"data": [{"reward": [{"le": 30}, {"key": 1}]}]})");
    DrawWorld();
    auto& c = StartTrip();
    controller = &c;
    test->Frames(30);
    driver->Click(At(Node(0, 0)));
    ASSERT_EQ(c.curScene, kTreasureChestScene);
    test->Frames(30);
    game = TreasureChestMiniGame::Instance.get();
    ASSERT_NE(game, nullptr);
    Save("chest_game_over_route_map");
    auto* camera = engine::Camera::main();
    ASSERT_EQ(camera, game->cameraMobileControl->Cam.get());

    // The chest nearest the middle of the screen, by its body.
    const engine::Vec2 middle = gametest::kPhoneScreen * 0.5f;
    auto screenOf = [&](TreasureChestTile* chest) {
        const engine::Vec3 s =
            camera->WorldToScreenPoint(chest->transform().position() + engine::Vec3{0, 0.44f, 0});
        return engine::Vec2{s.x, gametest::kPhoneScreen.y - s.y};
    };
    auto chests = Chests();
    ASSERT_EQ(chests.size(), 3u);
    std::sort(chests.begin(), chests.end(), [&](auto* a, auto* b) {
        return (screenOf(a) - middle).Length() < (screenOf(b) - middle).Length();
    });
    const int le = LE();
    driver->Click(screenOf(chests[0]));
    test->Frames(2);
    EXPECT_EQ(Chests().size(), 2u) << "the tapped chest opened";
    ASSERT_TRUE(c.rewardPopup->IsShow());
    test->Run(2.5);
    Save("chest_game_reward_popup");
    EXPECT_EQ(c.rewardPopup->Shown("le"), 30);
    EXPECT_EQ(LE(), le);
    Click("BtnClaim");
    EXPECT_EQ(LE(), le + 30);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipFree);
    EXPECT_EQ(c.txtSkipAmount->text(), "1");
    Save("chest_game_after_claim");

    Click("BtnCompleteGame");
    EXPECT_FALSE(c.InGame());
    test->Frames(3);
    EXPECT_EQ(TreasureChestMiniGame::Instance.get(), nullptr);
    EXPECT_NE(engine::Camera::main(), camera) << "the route map's camera again";
    EXPECT_TRUE(c.mapView->firstParent->activeSelf());
    EXPECT_EQ(c.notify->txtTitle->text(), "Axe upgraded") << "the row's level-up";
    Click("BtnOk");
    test->Frames(30);
    driver->Click(At(Node(0, 1)));
    EXPECT_EQ(c.curScene, "Mining") << "the trip goes on";
}

}  // namespace
