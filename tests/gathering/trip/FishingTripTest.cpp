// The fishing game as a trip plays it: the route's first layer made a fishing row of the
// stand-in's configuration, the scene "Fishing" loaded on top of the route map. The scene start
// with a row, the cast's confirm text, charges and refusals, the end of a pull (the key, the
// chests of each fish number, random rewards, a damaged cell), the free skip from the attempts,
// a fish claimed into the bag, and one node played with real pointer input on the drawn screen.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TripFixture.h"
#include "core/player/UserModel.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Isometric.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/input/MouseClickAction.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/fishing/ConfigFishing.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingPullBox.h"
#include "minigames/fishing/FishingRod.h"
#include "minigames/fishing/FishingScene.h"
#include "minigames/fishing/UIPopupConfirmFishing.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"
#include "minigames/fishing/WaterFishing.h"
#include "minigames/tilemap/MapGenerator.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;
using Cells = std::map<std::string, std::string>;

// A pull that a held button can win and a still hand loses: fish of difficulty 1 stay near the
// middle; the box (400 of the track's 900) falls off them unless it is pushed up.
const Cells kRow = {
    {"fishing_count", "3:1-2"},
    {"fish_mass", "60"},
    {"fish_gravity", "50"},
    {"fish_force", "1200"},
    {"fish_boxgreen", "400"},
    {"fish_progress_up", "45"},
    {"fish_progress_down", "30"},
    {"action_stamina", "2"},
    {"key_index", "1"},
    {"fish_reward", R"({"data": [{"fish_index": 1, "reward": [{"le": 25}]}]})"},
};

class FishingTripTest : public triptest::TripTest {
protected:
    void SetUp() override {
        triptest::TripTest::SetUp();
        if (HasFatalFailure()) return;
        test->engine().scenes().Register(kFishingScene,
                                         [](engine::Scene&) { BuildFishingScene(); });
    }
    void TearDown() override {
        server->routeConfig().Restore();
        triptest::TripTest::TearDown();
    }
    // The demo configuration with its first layer a fishing row of these cells.
    void ServeFishingRow(const Cells& cells) {
        auto json = ordered_json::parse(server->routeConfig().Body());
        auto& row = json["checkpoint_1"];
        row["checkpoint"] = "Fishing";
        for (const auto& [key, value] : cells)
            row[key] = value;
        server->routeConfig().SetBody(json.dump());
    }
    // The trip on the map, then the fishing node entered and its game started.
    FishingMiniGame* StartFishingGame(const Cells& cells) {
        ServeFishingRow(cells);
        controller = &StartTrip();
        Enter(0, 0);
        test->Frames(5);
        EXPECT_EQ(controller->curScene, kFishingScene);
        game = FishingMiniGame::Instance.get();
        EXPECT_NE(game, nullptr) << "the scene is loaded on top";
        if (game) game->UseRandom(random);
        return game;
    }
    static Cells With(Cells cells, const Cells& changes) {
        for (const auto& [key, value] : changes)
            cells[key] = value;
        return cells;
    }
    std::vector<WaterFishing*> Water() const {
        std::vector<WaterFishing*> cells;
        for (engine::GameObject* tile : game->mapGenerator->tileRoot().children())
            if (auto* water = tile->GetComponent<WaterFishing>()) cells.push_back(water);
        return cells;
    }
    FishingRod* Rod() const {
        for (engine::GameObject* rod : game->fishingRobBuider->envTile->children())
            if (!rod->isDestroying()) return rod->GetComponent<FishingRod>();
        return nullptr;
    }
    // The pick-ups of a kind ("Fish", "Key", "Chest") under a transform.
    static std::vector<engine::GameObject*> PickUps(const engine::Transform& place,
                                                    const std::string& kind) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* child : place.gameObject().children())
            if (child->name() == kind && !child->isDestroying()) found.push_back(child);
        return found;
    }
    static void Tap(engine::GameObject& pickUp) {
        pickUp.GetComponent<MouseClickAction>()->onMouseDown.Invoke();
    }
    std::string Toast(const UIToastFishing& toast) const {
        return toast.txtTitle->text() + " | " + toast.txtDes->text();
    }
    std::string SceneToast() const { return Toast(*game->uiFishing->uiToastFishing); }
    std::string TripToast() const { return Toast(*controller->toast); }
    void ClearToasts() {
        for (UIToastFishing* toast :
             {game->uiFishing->uiToastFishing.get(), controller->toast.get()}) {
            toast->txtTitle->setText("");
            toast->txtDes->setText("");
        }
    }
    UIPopupPullFishingRod& Pull() const { return *game->uiFishing->uiPopupPullFishingRod; }
    // Where a cell's top face is on the screen (pixels, top-left origin).
    engine::Vec2 FaceOf(const engine::Component& cell) const {
        engine::IsometricGrid grid;
        return ScreenOf(cell.transform().position() + engine::Vec3{0, grid.topFaceCentre, 0});
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, gametest::kPhoneScreen.y - s.y};
    }

    engine::Random random{11};
    FishingMiniGame* game = nullptr;
};

// The row's tuning and attempts come first, then the map and its water, the screen, and the
// tool level last.
TEST_F(FishingTripTest, TheSceneStartsFromTheRow) {
    engine::LogCapture log;
    ASSERT_NE(StartFishingGame(kRow), nullptr);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        if (line.text.starts_with("LoadConfig:") || line.text.starts_with("vUserFishingCount:") ||
            line.text == "OnUserInfoChanged")
            lines.push_back(line.text);
    }
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"LoadConfig:60", "LoadConfig:50", "vUserFishingCount:3",
                                        "OnUserInfoChanged"}));
    EXPECT_EQ(log.Count("not wired"), 0);
    EXPECT_FLOAT_EQ(ConfigFishing::Mass, 0.6f);
    EXPECT_FLOAT_EQ(ConfigFishing::Gravity, 0.5f);
    EXPECT_FLOAT_EQ(ConfigFishing::Force, 12);
    EXPECT_FLOAT_EQ(ConfigFishing::ProgressUp, 0.45f);
    EXPECT_FLOAT_EQ(ConfigFishing::ProgressDown, 0.3f);
    EXPECT_EQ(ConfigFishing::BoxScreen, 400);
    EXPECT_EQ(ConfigFishing::ListFishDifficult, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(user().UserFishingCount(), 3);
    EXPECT_EQ(game->ActionStamina, 2);
    EXPECT_EQ(game->numberFish, 0);
    EXPECT_EQ(game->uiFishing->txtNumberFishing->text(), "Fishing Count:3");
    EXPECT_EQ(game->uiFishing->txtLE->text(), "100");
    EXPECT_GT(Water().size(), 10u);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid) << "attempts left";
    // The player's fishing level sizes the box image.
    const auto& levels = game->config->fishing;
    const float percent = levels[std::size_t(user().FishingLevel())].levelData.pushLengthPercent;
    EXPECT_FLOAT_EQ(engine::ui::Rt(Pull().imgPush->gameObject()).sizeDelta().y,
                    175 + 175 * percent / 100);
    EXPECT_EQ(engine::Camera::main(), game->cameraMobileControl->Cam.get());
}

// A cast asks with the budget and the price and charges them, the stamina and an attempt; a
// cast while one is in the water, with no attempts or with too little stamina charges nothing.
TEST_F(FishingTripTest, CastsAreChargedOrRefused) {
    ASSERT_NE(StartFishingGame(With(kRow, {{"fishing_count", "2:1-2"}})), nullptr);
    auto water = Water();
    ASSERT_GE(water.size(), 2u);
    WaterFishing& cell = *water[0];
    auto& confirm = *game->uiFishing->uiPopupConfirmFishing;
    cell.Chose();
    ASSERT_TRUE(confirm.IsShow());
    EXPECT_EQ(confirm.txtNotify->text(),
              "You are still 100LE\nAre you sure you want to use 10 LE for fishing?");
    const int stamina = Stamina();
    confirm.OnBtnAccept();
    EXPECT_TRUE(game->isDropFishingRod);
    EXPECT_EQ(game->dataServer->LightEnergy, 90);
    EXPECT_EQ(Stamina(), stamina - 2);
    EXPECT_EQ(user().UserFishingCount(), 1);
    EXPECT_EQ(game->fishingRodTran.get(), &cell.transform());
    test->Frames(2);
    ASSERT_NE(Rod(), nullptr);
    EXPECT_EQ(Rod()->GetComponent<engine::IsoTransform>()->isoPosition(),
              cell.GetComponent<engine::IsoTransform>()->isoPosition());
    EXPECT_EQ(game->uiFishing->txtLE->text(), "100") << "the budget is drawn only at the start";

    struct Refusal {
        const char* name;
        std::function<void()> prepare;
        const char* sceneToast;
        const char* tripToast;
    };
    const std::vector<Refusal> refusals = {
        {"a cast in the water", [] {}, "Infomation | Dropping....!", ""},
        {"too little stamina",
         [&] {
             game->PullFishingRod(false);
             user().UserStamina(1);
         },
         "", "Error | Not Enough Stamina"},
        {"no attempts left",
         [&] {
             user().UserStamina(stamina);
             user().UserFishingCount(0);
         },
         "Infomation | Out of Number Fishing!", ""},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        r.prepare();
        ClearToasts();
        const int before = Stamina(), count = user().UserFishingCount();
        const bool inWater = game->isDropFishingRod;
        game->DropFishingRod(cell.GetComponent<engine::IsoTransform>()->isoPosition(),
                             water[1]->transform());
        EXPECT_EQ(game->dataServer->LightEnergy, 90);
        EXPECT_EQ(Stamina(), before);
        EXPECT_EQ(user().UserFishingCount(), count);
        EXPECT_EQ(game->isDropFishingRod, inWater);
        EXPECT_EQ(game->fishingRodTran.get(), &cell.transform()) << "the cast cell is kept";
        EXPECT_EQ(SceneToast() == " | " ? "" : SceneToast(), r.sceneToast);
        EXPECT_EQ(TripToast() == " | " ? "" : TripToast(), r.tripToast);
    }
}

// A tap on the rod before the real bite loses the cast: the attempt and the stamina stay spent,
// and the rod goes (its own object, not the rods' holder).
TEST_F(FishingTripTest, ATapBeforeTheRealBiteLosesTheCast) {
    ASSERT_NE(StartFishingGame(kRow), nullptr);
    WaterFishing& cell = *Water()[0];
    cell.Chose();
    game->uiFishing->uiPopupConfirmFishing->OnBtnAccept();
    test->Frames(2);
    FishingRod* rod = Rod();
    ASSERT_NE(rod, nullptr);
    EXPECT_TRUE(rod->animatorRod->IsInState(FishingRod::kIdle));
    const int stamina = Stamina();
    rod->PullFishingRod();
    test->Frames(2);
    EXPECT_FALSE(game->isDropFishingRod);
    EXPECT_FALSE(game->isPullFishingRod);
    EXPECT_FALSE(Pull().IsShow());
    EXPECT_EQ(Rod(), nullptr);
    EXPECT_TRUE(game->fishingRobBuider->envTile) << "the holder stays";
    EXPECT_EQ(user().UserFishingCount(), 2);
    EXPECT_EQ(Stamina(), stamina);
    // The next cast is allowed.
    cell.Chose();
    EXPECT_TRUE(game->uiFishing->uiPopupConfirmFishing->IsShow());
}

// The end of a pull: a lost one drops nothing; each landed fish drops itself, the key with the
// row's key number, and a chest per entry of its number (its own rewards or a random list);
// chest rewards are granted on the popup's claim only.
TEST_F(FishingTripTest, ALandedFishDropsItsKeyAndChests) {
    const char* rewards = R"({"data": [{"fish_index": 1, "reward": [{"le": 50}]},
                                       {"fish_index": 1},
                                       {"fish_index": 2, "reward": [{"le": 5}, {"key": 1}]}]})";
    ASSERT_NE(StartFishingGame(With(kRow, {{"key_index", "2"}, {"fish_reward", rewards}})),
              nullptr);
    WaterFishing& cell = *Water()[0];
    cell.Chose();
    game->uiFishing->uiPopupConfirmFishing->OnBtnAccept();
    test->Frames(2);
    const engine::Transform& place = cell.transform();

    struct Catch {
        bool success;
        int fish, keys, chests;
    };
    const Catch catches[] = {{false, 0, 0, 0}, {true, 1, 0, 2}, {true, 1, 1, 1}, {true, 1, 0, 0}};
    int landed = 0;
    for (const Catch& c : catches) {
        SCOPED_TRACE(landed);
        for (const char* kind : {"Fish", "Key", "Chest"})
            for (engine::GameObject* pickUp : PickUps(place, kind))
                engine::Destroy(pickUp);
        test->Frames(1);
        ClearToasts();
        game->isPullFishingRod = true;
        game->CompleteFishing(c.success);
        landed += c.success;
        EXPECT_FALSE(game->isPullFishingRod);
        EXPECT_FALSE(game->isDropFishingRod);
        EXPECT_EQ(game->numberFish, landed);
        EXPECT_EQ(PickUps(place, "Fish").size(), std::size_t(c.fish));
        EXPECT_EQ(PickUps(place, "Key").size(), std::size_t(c.keys));
        EXPECT_EQ(PickUps(place, "Chest").size(), std::size_t(c.chests));
        EXPECT_EQ(SceneToast(), c.success ? "Congratulation | Fishing Rod Success!" : " | ");
        if (landed != 1 || !c.success) continue;

        // The first fish's chests: 50 LE, and one of the scene's random lists.
        const int le = user().UserLE();
        for (engine::GameObject* chest : PickUps(place, "Chest")) {
            Tap(*chest);
            Tap(*chest);  // a second press before it goes opens nothing more
        }
        test->Frames(2);
        EXPECT_TRUE(PickUps(place, "Chest").empty()) << "opened chests go";
        ASSERT_TRUE(controller->rewardPopup->IsShow());
        EXPECT_EQ(user().UserLE(), le) << "nothing before the claim";
        test->Run(2.5);
        const int shown = controller->rewardPopup->Shown("le");
        EXPECT_TRUE(shown == 60 || shown == 70 || shown == 80) << shown;
        Click("BtnClaim");
        EXPECT_EQ(user().UserLE(), le + shown);
        EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
    }
}

TEST_F(FishingTripTest, TheKeyFreesTheSkipOnItsTap) {
    ASSERT_NE(StartFishingGame(kRow), nullptr);
    // A pull opened without a cast lands its fish at the game's root.
    game->PullFishingRod(true);
    EXPECT_TRUE(Pull().IsShow());
    game->CompleteFishing(true);
    const engine::Transform& root = game->transform();
    ASSERT_EQ(PickUps(root, "Key").size(), 1u);
    EXPECT_EQ(PickUps(root, "Fish").size(), 1u);
    EXPECT_EQ(PickUps(root, "Chest").size(), 1u);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
    Tap(*PickUps(root, "Key")[0]);
    test->Frames(2);
    EXPECT_TRUE(PickUps(root, "Key").empty());
    EXPECT_EQ(SkipState(), GatheringManager::kSkipFree);
    EXPECT_EQ(controller->txtSkipAmount->text(), "1");
}

class FishingChestCellTest : public FishingTripTest,
                             public ::testing::WithParamInterface<const char*> {};

// A damaged chest cell never costs the fish: no chest, an error line, the fish still lands.
TEST_P(FishingChestCellTest, ADamagedChestCellGivesNoChest) {
    ASSERT_NE(StartFishingGame(With(kRow, {{"fish_reward", GetParam()}})), nullptr);
    engine::LogCapture log;
    game->CompleteFishing(true);
    EXPECT_EQ(PickUps(game->transform(), "Chest").size(), 0u);
    EXPECT_EQ(PickUps(game->transform(), "Fish").size(), 1u);
    EXPECT_EQ(PickUps(game->transform(), "Key").size(), 1u);
    EXPECT_EQ(log.Count("fish_reward"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cells, FishingChestCellTest,
                         ::testing::Values("fish", R"({"data": [{"fish_index": 1, "reward": 5}]})",
                                           R"({"data": [{"fish_index": 1}]} x)"));

struct AttemptsCase {
    const char* count;
    std::vector<int> fish;
};

class FishingAttemptsTest : public FishingTripTest,
                            public ::testing::WithParamInterface<AttemptsCase> {};

// The attempts are the row's fish: the last cast makes the next skip free at once, and a row
// that yields no fish frees it at the scene start. Damaged groups are skipped; a group whose
// maximum is not above its minimum gives its minimum.
TEST_P(FishingAttemptsTest, TheFreeSkipComesFromTheAttempts) {
    const AttemptsCase& c = GetParam();
    ASSERT_NE(StartFishingGame(With(kRow, {{"fishing_count", c.count}})), nullptr);
    EXPECT_EQ(ConfigFishing::ListFishDifficult, c.fish);
    EXPECT_EQ(user().UserFishingCount(), int(c.fish.size()));
    EXPECT_EQ(SkipState(),
              c.fish.empty() ? GatheringManager::kSkipFree : GatheringManager::kSkipPaid);
    auto water = Water();
    for (std::size_t i = 0; i < c.fish.size(); ++i) {
        EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
        game->DropFishingRod({0, 0, 0}, water[i]->transform());
        EXPECT_TRUE(game->isDropFishingRod);
        game->PullFishingRod(false);
    }
    EXPECT_EQ(SkipState(), GatheringManager::kSkipFree);
    EXPECT_EQ(controller->txtSkipAmount->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Counts, FishingAttemptsTest,
                         ::testing::Values(AttemptsCase{"1:5-6", {5}}, AttemptsCase{"", {}},
                                           AttemptsCase{"x:1-2#2:3-3#1:9-4", {3, 3, 9}},
                                           AttemptsCase{"2", {}}));

// One fishing node played as a player would: the node tapped on the drawn route map, the game
// over it, a water cell tapped and the cast confirmed, the real bite awaited and the rod tapped;
// one pull lost with the hand still, one won by holding the pull button to keep the box on the
// fish; the landed fish tapped into the bag, its chest opened and claimed, its key tapped, the
// game completed and the next node entered.
TEST_F(FishingTripTest, AFishingNodeIsPlayedWithThePointer) {
    ServeFishingRow(kRow);
    DrawWorld();
    auto& c = StartTrip();
    controller = &c;
    test->Frames(30);
    driver->Click(At(Node(0, 0)));
    ASSERT_EQ(c.curScene, kFishingScene);
    test->Frames(30);
    game = FishingMiniGame::Instance.get();
    ASSERT_NE(game, nullptr);
    game->UseRandom(random);
    ASSERT_EQ(engine::Camera::main(), game->cameraMobileControl->Cam.get());
    Save("fishing_game_over_route_map");

    // The water cell nearest the screen's middle.
    auto water = Water();
    const engine::Vec2 middle = gametest::kPhoneScreen * 0.5f;
    std::sort(water.begin(), water.end(), [&](auto* a, auto* b) {
        return (FaceOf(*a) - middle).Length() < (FaceOf(*b) - middle).Length();
    });
    WaterFishing& cell = *water[0];
    const int le = user().UserLE();

    auto castAndBite = [&] {
        driver->Click(FaceOf(cell));
        Click("FishingUI/UIPopupConfirmFishing/Box/Content/BtnAccept");
        test->Frames(30);  // the popup closes
        FishingRod* rod = Rod();
        ASSERT_NE(rod, nullptr);
        for (int i = 0; i < 60 * 30 && !rod->animatorRod->IsInState(FishingRod::kEatReal); ++i)
            test->Frames(1);
        ASSERT_TRUE(rod->animatorRod->IsInState(FishingRod::kEatReal));
        SaveNow("fishing_rod_real_bite");
        driver->Click(ScreenOf(rod->transform().position() + engine::Vec3{0, 1.3f, 0}));
        ASSERT_TRUE(game->isPullFishingRod);
    };
    // No hand: the box falls off the fish and the bar empties.
    castAndBite();
    if (HasFatalFailure()) return;
    EXPECT_EQ(user().UserFishingCount(), 2);
    test->Run(1.2);
    Save("fishing_pull_popup_falling");
    test->Run(2.5);
    EXPECT_FALSE(game->isPullFishingRod);
    EXPECT_EQ(game->numberFish, 0) << "lost";
    test->Frames(40);

    // Holding while the box is under the fish, letting go while it is over it.
    castAndBite();
    if (HasFatalFailure()) return;
    UIPopupPullFishingRod& pull = Pull();
    engine::Vec2 button;
    auto* pullButton =
        engine::ui::UiTestDriver::FindNamed("FishingUI/UIPopupPullFishingRod/Box/Content/BtnPull");
    ASSERT_NE(pullButton, nullptr);
    test->Frames(30);
    ASSERT_TRUE(driver->CheckClickable(*pullButton, &button));
    bool held = false, saved = false;
    int holds = 0;
    for (int i = 0; i < 60 * 6 && game->isPullFishingRod; ++i) {
        const bool under = pull.push->y() < pull.rectFish->anchoredPosition().y;
        if (under && !held) {
            driver->Press(button);
            ++holds;
        } else if (!under && held) {
            driver->Release(button);
        }
        held = under;
        if (!saved && held && pull.isValidate && pull.ratioProcess > 0.7f) {
            SaveNow("fishing_pull_popup_held");
            saved = true;
        }
        test->Frames(1);
    }
    if (held) driver->Release(button);
    EXPECT_GT(holds, 1);
    EXPECT_TRUE(saved) << "the fish was held in the box";
    EXPECT_FALSE(game->isPullFishingRod);
    ASSERT_EQ(game->numberFish, 1) << "landed";
    test->Frames(40);
    Save("fishing_catch");

    // The fish into the bag, the chest's 25 LE on the claim, the key's free skip.
    const engine::Transform& place = cell.transform();
    ASSERT_EQ(PickUps(place, "Fish").size(), 1u);
    ASSERT_EQ(PickUps(place, "Chest").size(), 1u);
    ASSERT_EQ(PickUps(place, "Key").size(), 1u);
    auto tapPickUp = [&](const char* kind) {
        engine::GameObject* pickUp = PickUps(place, kind)[0];
        driver->Click(ScreenOf(pickUp->transform().position()));
        test->Frames(3);
    };
    tapPickUp("Fish");
    EXPECT_EQ(BagCount(GatheringItemInventory::SmallCarp), 1);
    EXPECT_TRUE(PickUps(place, "Fish").empty());
    tapPickUp("Chest");
    ASSERT_TRUE(c.rewardPopup->IsShow());
    test->Run(2.5);
    Save("fishing_chest_reward");
    Click("BtnClaim");
    EXPECT_EQ(user().UserLE(), le + 25);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
    test->Frames(30);  // the popup closes
    tapPickUp("Key");
    EXPECT_EQ(SkipState(), GatheringManager::kSkipFree);
    Save("fishing_after_claims");

    Click("BtnCompleteGame");
    EXPECT_FALSE(c.InGame());
    test->Frames(3);
    EXPECT_EQ(FishingMiniGame::Instance.get(), nullptr);
    EXPECT_TRUE(c.mapView->firstParent->activeSelf());
    Click("BtnOk");  // the row's level-up notice
    test->Frames(30);
    driver->Click(At(Node(0, 1)));
    EXPECT_EQ(c.curScene, "Mining") << "the trip goes on";
}

}  // namespace
