// The mining game as a trip plays it: the route's first layer made a mining row of the stand-in's
// configuration, the scene "Mining" loaded on top of the route map, a seeded generator on the
// test clock. The row's set-up, the timer and its time-out, shots that land (reward and rock
// through the local server into the bag), miss or are refused, the boom and direction skills,
// and one node played with real pointer input and the down-arrow key on the drawn screen.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TripFixture.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/InputService.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/mining/GoldControl.h"
#include "minigames/mining/MinerControl.h"
#include "minigames/mining/MiningController.h"
#include "minigames/mining/MiningMiniGame.h"
#include "minigames/mining/MiningScene.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;
using Cells = std::map<std::string, std::string>;

// A row with nothing placed, so that a case puts its own items under the hook.
const Cells kEmptyField = {{"small_stone_count", "0"}, {"big_stone_count", "0"},
                           {"diamond_count", "0"},     {"chest_count", "0"},
                           {"time_countdown", "60"},   {"action_stamina", "2"}};

class MiningTripTest : public triptest::TripTest {
protected:
    void SetUp() override {
        triptest::TripTest::SetUp();
        if (HasFatalFailure()) return;
        test->engine().scenes().Register(kMiningScene, [](engine::Scene&) { BuildMiningScene(); });
        engine::Random::Shared().Seed(21);
        user().userTravelBag.reset();
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        server->routeConfig().Restore();
        triptest::TripTest::TearDown();
    }
    // The demo configuration with its first layer a mining row.
    void ServeMiningRow(const Cells& cells) {
        auto json = ordered_json::parse(server->routeConfig().Body());
        auto& row = json["checkpoint_1"];
        row["checkpoint"] = "Mining";
        for (const auto& [key, value] : cells)
            row[key] = value;
        server->routeConfig().SetBody(json.dump());
    }
    // The trip on the map, then the mining node entered and its scene started.
    // Drawn: the hook then has its picture, and turns back when it leaves the view.
    MiningMiniGame* StartMiningGame(const Cells& cells, bool drawn = false) {
        ServeMiningRow(cells);
        if (drawn) DrawWorld();
        controller = &StartTrip();
        Enter(0, 0);
        test->Frames(5);
        EXPECT_EQ(controller->curScene, kMiningScene);
        game = MiningMiniGame::Instance.get();
        EXPECT_NE(game, nullptr) << "the scene is loaded on top";
        return game;
    }
    // The swing stopped straight down, the start button pressed, the frame time settled.
    void Play() {
        engine::Transform& pivot = *game->controller->_Origin;
        engine::Tweens::KillTarget(pivot);
        pivot.setLocalEulerAngles({0, 0, 0});
        game->StartGame();
        test->Run(0.5);
    }
    GoldControl& Put(const engine::Ref<GoldControl>& original, engine::Vec2 at) {
        engine::GameObject& copy = engine::Instantiate(original->gameObject(), &game->gameObject());
        copy.transform().setPosition({at.x, at.y, 0});
        copy.SetActive(true);
        return *copy.GetComponent<GoldControl>();
    }
    void Key(engine::KeyCode code) {
        engine::InputEvent key;
        key.kind = engine::InputEvent::Kind::KeyDown;
        key.key = code;
        test->engine().service<engine::InputService>().Queue(key);
        test->Frame();
        key.kind = engine::InputEvent::Kind::KeyUp;
        test->engine().service<engine::InputService>().Queue(key);
        test->Frame();
    }
    void Shoot() { Key(engine::KeyCode::DownArrow); }
    // Frames until the hook swings again (at most `seconds`).
    bool UntilIdle(double seconds = 4) {
        return Until([&] { return game->miner->idle(); }, seconds);
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i)
            test->Frame();
        return done();
    }
    // The game with one skill locked by its row cell: its button only shows the toast.
    bool RefusedWhileLocked(const char* cell, const char* value, void (MiningMiniGame::*select)(),
                            const std::string& toast) {
        Cells cells = kEmptyField;
        cells[cell] = value;
        if (!StartMiningGame(cells)) return false;
        (game->*select)();
        EXPECT_EQ(ToastText(), toast);
        return true;
    }
    int BoomEffects() const {
        int n = 0;
        for (auto* effect : engine::FindObjectsOfType<engine::ParticleEmitter>())
            n += effect->gameObject().activeInHierarchy() && !effect->gameObject().isDestroying();
        return n;
    }
    int Items() const {
        int n = 0;
        for (const auto& item : game->generated())
            n += item && !item->isDestroying();
        return n;
    }

    MiningMiniGame* game = nullptr;
};

// The row sets up the game: the field's counts, the skills, the stamina per shot and the time
// limit shown before the start; the progression table keeps its own record.
TEST_F(MiningTripTest, TheRowSetsUpTheGameAndLeavesTheLevelTableAlone) {
    const auto table = GatheringProgressionConfig::Default();
    const int level = std::clamp(user().MiningLevel(), 0, int(table->mining.size()) - 1);
    const MiningLevelData before = table->mining[size_t(level)].levelData;
    ASSERT_NE(StartMiningGame({{"small_stone_count", "5"},
                               {"big_stone_count", "2"},
                               {"diamond_count", "4"},
                               {"chest_count", "1"},
                               {"boom_skill", "-1"},
                               {"direction_skill_enable", "false"},
                               {"hook_speed_up", "50"},
                               {"action_stamina", "3"},
                               {"time_countdown", "45"},
                               {"enable_mining_chest", "TRUE"}}),
              nullptr);
    EXPECT_EQ(Items(), 5 + 2 + 2 + 1) << "one diamond per big stone at most";
    EXPECT_EQ(game->txtTimeCoundowm->text(), "45");
    EXPECT_EQ(game->TimeCount(), 45);
    EXPECT_EQ(game->txtBoomCount->text(), "X0");
    EXPECT_FALSE(game->directionSkill->activeSelf());
    EXPECT_EQ(game->ActionStamina, 3);
    EXPECT_FALSE(game->Playing);
    EXPECT_TRUE(game->levelData.metalBarrel);
    EXPECT_FLOAT_EQ(game->levelData.hookStengthIncreasePercent, 50);

    const MiningLevelData after = table->mining[size_t(level)].levelData;
    EXPECT_EQ(after.LimitTime, before.LimitTime);
    EXPECT_EQ(after.metalBarrel, before.metalBarrel);
    EXPECT_EQ(after.hookStengthIncreasePercent, before.hookStengthIncreasePercent);

    // Every item is hookable: tagged, with a collider, under the game.
    for (const auto& item : game->generated()) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->tag, GoldControl::kTag);
        EXPECT_EQ(item->parent(), &game->gameObject());
    }
}

// The start raises the hook's speeds from its base speeds, every time; the timer counts down
// in whole seconds, warns below 16, shows "00" after the limit and times out a second later.
TEST_F(MiningTripTest, TheTimerCountsDownWarnsAndTimesOutToAFreeSkip) {
    Cells cells = kEmptyField;
    cells["time_countdown"] = "20";
    cells["hook_speed_up"] = "50";
    ASSERT_NE(StartMiningGame(cells), nullptr);
    EXPECT_EQ(game->txtTimeCoundowm->text(), "20");
    game->StartGame();
    EXPECT_TRUE(game->Playing);
    EXPECT_FLOAT_EQ(game->miner->fireSpeed, 9);
    EXPECT_FLOAT_EQ(game->miner->backSpeed, 18);
    test->Run(1.05);
    EXPECT_EQ(game->txtTimeCoundowm->text(), "19");
    test->Run(3);
    EXPECT_EQ(game->txtTimeCoundowm->text(), "16");
    EXPECT_EQ(game->timeState->state(), 0);
    test->Run(1);
    EXPECT_EQ(game->txtTimeCoundowm->text(), "15");
    EXPECT_EQ(game->timeState->state(), 1) << "the warning look";
    test->Run(8);
    EXPECT_EQ(game->txtTimeCoundowm->text(), "07");
    test->Run(7);
    EXPECT_EQ(game->txtTimeCoundowm->text(), "00");
    EXPECT_TRUE(game->Playing);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
    test->Run(1);
    EXPECT_FALSE(game->Playing);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipTimeOut);
    EXPECT_EQ(ToastText(), "Info | Timeout mining");

    // A second start (the time is out) starts from the base speeds again.
    game->StartGame();
    EXPECT_FLOAT_EQ(game->miner->fireSpeed, 9);
    EXPECT_FLOAT_EQ(game->miner->backSpeed, 18);
    EXPECT_EQ(game->txtTimeCoundowm->text(), "20");

    // The time-out's skip moves on without its fee.
    const int stamina = Stamina();
    game->SkipGameClick();
    EXPECT_FALSE(controller->InGame());
    EXPECT_EQ(Stamina(), stamina);
}

// A shot pays the row's stamina once; the hooked item comes back, its reward shows in the
// trip's popup (the key on the key_index-th diamond, granted on the claim) and one rock per
// landed item reaches the bag through the local server.
TEST_F(MiningTripTest, ALandedItemPaysItsRewardAndPutsARockInTheBag) {
    Cells cells = kEmptyField;
    cells["key_index"] = "1";
    ASSERT_NE(StartMiningGame(cells), nullptr);
    Play();
    Put(game->diamondPrefabs[0], {0, -1});
    const int stamina = Stamina();
    engine::LogCapture lines;
    Shoot();
    EXPECT_EQ(Stamina(), stamina - 2);
    ASSERT_TRUE(Until([&] { return game->miner->_isBack; }, 2));
    EXPECT_EQ(game->miner->_gold->name(), "Diamond");
    ASSERT_TRUE(UntilIdle());
    test->Frames(3);
    EXPECT_EQ(BagCount(GatheringItemInventory::CommonRock), 1);
    EXPECT_EQ(lines.Count("IsBack add score"), 1);
    ASSERT_TRUE(controller->rewardPopup->IsShow()) << "the key's reward";
    test->Run(2.5);
    EXPECT_EQ(controller->rewardPopup->Shown("key"), 1);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid) << "granted on the claim only";
    Click("BtnClaim");
    EXPECT_EQ(SkipState(), GatheringManager::kSkipFree);
    EXPECT_EQ(controller->txtSkipAmount->text(), "1");

    // A plain gold nugget: a rock, no popup.
    Put(game->stonePrefabs[1], {0, -1});
    Shoot();
    ASSERT_TRUE(Until([&] { return game->miner->_isBack; }, 2));
    ASSERT_TRUE(UntilIdle());
    test->Frames(3);
    EXPECT_EQ(BagCount(GatheringItemInventory::CommonRock), 2);
    EXPECT_FALSE(controller->rewardPopup->IsShow());
    EXPECT_EQ(Stamina(), stamina - 4);
}

// A barrel without the upgrade is refused and destroyed; a shot into nothing turns back out of
// view; neither reaches the bag. Both were paid for.
TEST_F(MiningTripTest, ARefusedBarrelAndAMissBringNothingBack) {
    ASSERT_NE(StartMiningGame(kEmptyField, true), nullptr);
    Play();
    GoldControl& barrel = Put(game->metalPrefabs[0], {0, -1});
    engine::Ref<GoldControl> kept(&barrel);
    const int stamina = Stamina();
    engine::LogCapture lines;
    Shoot();
    ASSERT_TRUE(Until([&] { return game->miner->_isBack; }, 2));
    EXPECT_EQ(ToastText(), "Error | Upgrade Your tool to Mining Metal Barrel");
    ASSERT_TRUE(UntilIdle());
    test->Frames(3);
    EXPECT_FALSE(kept) << "the barrel is destroyed";
    EXPECT_EQ(lines.Count("Gold null"), 1);

    Shoot();
    float lowest = 10;
    ASSERT_TRUE(Until(
        [&] {
            lowest = std::min(lowest, game->miner->transform().position().y);
            return game->miner->_isBack;
        },
        4));
    EXPECT_LT(lowest, -MiningLook::kCameraSize) << "turned back out of the view";
    ASSERT_TRUE(UntilIdle(4));
    test->Frames(3);
    EXPECT_EQ(BagCount(GatheringItemInventory::CommonRock), 0);
    EXPECT_EQ(lines.Count("Gold null"), 2);
    EXPECT_EQ(Stamina(), stamina - 4);
}

// A shot that cannot leave is refused before anything is paid.
TEST_F(MiningTripTest, ARefusedShotChargesNothing) {
    ASSERT_NE(StartMiningGame(kEmptyField, true), nullptr);
    const int stamina = Stamina();
    Shoot();
    EXPECT_TRUE(game->miner->idle()) << "not playing yet";
    Play();

    Shoot();
    ASSERT_TRUE(game->miner->_isFire);
    EXPECT_EQ(Stamina(), stamina - 2);
    Shoot();
    Shoot();
    EXPECT_EQ(Stamina(), stamina - 2) << "the hook is out";
    ASSERT_TRUE(UntilIdle(5));

    engine::Time::setTimeScale(0.5f);
    EXPECT_FALSE(game->CheckFire());
    engine::Time::setTimeScale(1);

    game->boomSkill = 1;
    game->SelectBoom();
    EXPECT_FALSE(game->CheckFire()) << "the boom is selected";
    game->SelectBoom();
    EXPECT_EQ(Stamina(), stamina - 2);

    // Too little stamina: the notice and the log line, nothing taken.
    user().UserStamina(1);
    engine::LogCapture lines;
    ClearToast();
    Shoot();
    EXPECT_TRUE(game->miner->idle());
    EXPECT_EQ(Stamina(), 1);
    EXPECT_EQ(ToastText(), "Error | Not Enough Stamina");
    EXPECT_EQ(lines.Count("not rnough le"), 1);
}

// The boom blows up plain stones at the pointer, one per boom; the last clears its selection a
// second later; a boom on the stone being reeled ends the reel empty-handed.
TEST_F(MiningTripTest, TheBoomBlowsUpStonesOnly) {
    ASSERT_TRUE(RefusedWhileLocked("boom_skill", "-1", &MiningMiniGame::SelectBoom,
                                   "Error | Upgrade your skill to use Boom"));
    EXPECT_FALSE(game->selectedBoom);

    game->boomSkill = 2;
    Play();
    GoldControl& gold = Put(game->stonePrefabs[1], {-1.5f, -2});
    GoldControl& stone = Put(game->stonePrefabs[0], {1.5f, -2});
    engine::Ref<GoldControl> goldRef(&gold), stoneRef(&stone);
    test->Frames(2);
    game->SelectBoom();
    EXPECT_TRUE(game->selectedBoom);
    EXPECT_TRUE(game->boomSkillSelected->activeSelf());
    EXPECT_EQ(ToastText(), "Info | Click on Stone to destroy!");

    auto screenOf = [&](engine::Vec2 world) {
        const engine::Vec3 s = game->cam->WorldToScreenPoint({world.x, world.y, 0});
        return engine::Vec2{s.x, gametest::kPhoneScreen.y - s.y};
    };
    const int stamina = Stamina();
    driver->Click(screenOf({-1.5f, -2}));
    test->Frames(2);
    EXPECT_TRUE(goldRef) << "gold is not blown up";
    EXPECT_EQ(game->boomSkill, 2);
    driver->Click(screenOf({1.5f, -2}));
    test->Frames(2);
    EXPECT_FALSE(stoneRef);
    EXPECT_EQ(BoomEffects(), 1) << "the blast where the stone was";
    EXPECT_EQ(game->txtBoomCount->text(), "X1");
    EXPECT_TRUE(game->miner->idle()) << "taps do not shoot while the boom is selected";
    EXPECT_EQ(Stamina(), stamina);

    // The last boom, on the stone the hook reels.
    GoldControl& reeled = Put(game->stonePrefabs[0], {0, -1});
    game->SelectBoom();
    EXPECT_FALSE(game->selectedBoom);
    Shoot();
    ASSERT_TRUE(Until([&] { return game->miner->_isBack; }, 2));
    ASSERT_EQ(game->miner->_gold.get(), &reeled.gameObject());
    game->SelectBoom();
    engine::LogCapture lines;
    game->BoomTheStone(&reeled);
    EXPECT_EQ(game->txtBoomCount->text(), "X0");
    EXPECT_TRUE(game->selectedBoom);
    ASSERT_TRUE(UntilIdle());
    test->Frames(3);
    EXPECT_EQ(lines.Count("Gold null"), 1);
    EXPECT_EQ(lines.Count("IsBack add score"), 0);
    EXPECT_EQ(BagCount(GatheringItemInventory::CommonRock), 0);
    test->Run(1);
    EXPECT_FALSE(game->selectedBoom) << "cleared a second after the last boom";
    EXPECT_FALSE(game->boomSkillSelected->activeSelf());
    test->Run(3);
    EXPECT_EQ(BoomEffects(), 0) << "each blast goes after 3 s";
}

TEST_F(MiningTripTest, TheDirectionSkillTogglesItsLookWhenUnlocked) {
    ASSERT_TRUE(RefusedWhileLocked("direction_skill_enable", "False",
                                   &MiningMiniGame::SelectDirectionSkill,
                                   "Error | Upgrade your tool to use direction skill"));
    EXPECT_FALSE(game->directionSkill->activeSelf());

    game->activeDirectionSkill = true;
    ClearToast();
    for (const bool shown : {true, false, true}) {
        game->SelectDirectionSkill();
        EXPECT_EQ(game->directionSkill->activeSelf(), shown);
        EXPECT_EQ(game->directionSkillSelected->activeSelf(), shown);
    }
    EXPECT_EQ(controller->toast->txtTitle->text(), "");
}

// One mining node played as a player would: the node tapped on the drawn route map, the game
// over it, the start button tapped, the hook dropped with the down-arrow key when it hangs
// straight, an item landed into the bag, the game completed with its button, and the trip on.
TEST_F(MiningTripTest, AMiningNodeIsPlayedWithThePointerAndTheDownArrow) {
    ServeMiningRow({{"small_stone_count", "8"},
                    {"big_stone_count", "3"},
                    {"diamond_count", "2"},
                    {"chest_count", "2"},
                    {"boom_skill", "1"},
                    {"direction_skill_enable", "True"},
                    {"enable_mining_chest", "True"},
                    {"time_countdown", "60"},
                    {"action_stamina", "2"}});
    DrawWorld();
    auto& c = StartTrip();
    controller = &c;
    test->Frames(30);
    driver->Click(At(Node(0, 0)));
    ASSERT_EQ(c.curScene, kMiningScene);
    test->Frames(30);
    game = MiningMiniGame::Instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(engine::Camera::main(), game->cam.get()) << "the game's camera is the main one";
    Save("mining_start_panel");

    Click("BtnStart");
    EXPECT_TRUE(game->Playing);
    test->Run(1);
    Save("mining_in_play");
    EXPECT_EQ(game->txtTimeCoundowm->text(), "59");

    // Drop the hook when it hangs nearly straight, and again until something comes up.
    const int stamina = Stamina();
    int shots = 0;
    for (int tries = 0; tries < 6 && BagCount(GatheringItemInventory::CommonRock) == 0; ++tries) {
        ASSERT_TRUE(Until(
            [&] {
                const float a =
                    engine::Tweens::DeltaAngle(0, game->controller->_Origin->localEulerAngles().z);
                return game->miner->idle() && std::fabs(a) < 6;
            },
            4));
        Shoot();
        ASSERT_FALSE(game->miner->idle());
        ++shots;
        if (shots == 1) {
            test->Frames(12);
            SaveNow("mining_hook_dropping");
            Until([&] { return game->miner->_isBack; }, 2);
            test->Frames(6);
            SaveNow("mining_hook_reeling");
        }
        ASSERT_TRUE(UntilIdle(8));
        test->Frames(3);
    }
    EXPECT_GE(BagCount(GatheringItemInventory::CommonRock), 1) << "an item landed in the bag";
    EXPECT_EQ(Stamina(), stamina - 2 * shots);
    test->Frames(10);
    Save("mining_after_landing");
    if (c.rewardPopup->IsShow()) {
        test->Run(2.5);
        Click("BtnClaim");
    }

    Click("BtnCompleteGame");
    EXPECT_FALSE(c.InGame());
    test->Frames(3);
    EXPECT_EQ(MiningMiniGame::Instance.get(), nullptr) << "the scene is unloaded";
    EXPECT_TRUE(c.mapView->firstParent->activeSelf()) << "the trip goes on";
}

}  // namespace
