// The fishing game's root in its own scene without a trip (the launcher's case): the steps of
// the scene start in their order, the tool level's push height, the fish chests' cell, and the
// tuning panel (behind the developer setting) acting on the root's running pull.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/fishing/ConfigFishing.h"
#include "minigames/fishing/FishRewardCell.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingPullBox.h"
#include "minigames/fishing/FishingScene.h"
#include "minigames/fishing/FishingTexts.h"
#include "minigames/fishing/UIModifyFishing.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"
#include "minigames/fishing/WaterFishing.h"
#include "minigames/tilemap/MapGenerator.h"
#include "support/AppScreen.h"

namespace {

using namespace Dravik::Tessel;

int WaterCells(const FishingMiniGame& game) {
    int count = 0;
    for (engine::GameObject* tile : game.mapGenerator->tileRoot().children())
        if (tile->GetComponent<WaterFishing>()) ++count;
    return count;
}

// The root that writes down what had happened at each of its steps.
class RecordingGame : public FishingMiniGame {
public:
    std::vector<std::string> steps;

    void GenerateMap(const std::string& mapData) override {
        Record("map");
        FishingMiniGame::GenerateMap(mapData);
    }
    void InitComponent() override { Record("init"); }
    void ApplyProgressionData() override {
        Record("level");
        FishingMiniGame::ApplyProgressionData();
    }

private:
    void Record(const char* step) {
        const auto& screen = *uiFishing;
        steps.push_back(
            std::string(step) + ": fish tuning " +
            (ConfigFishing::Mass == ConfigFishing::kDefaultMass ? "loaded" : "not loaded") +
            ", tiles " + (mapGenerator->tileRoot().childCount() > 0 ? "yes" : "no") + ", water " +
            std::to_string(WaterCells(*this)) + ", budget '" + screen.txtLE->text() + "'");
    }
};

FishingMiniGame& AddRecordingGame(engine::GameObject& root) {
    return root.AddComponent<RecordingGame>();
}

float PushHeight(const FishingMiniGame& game) {
    return engine::ui::Rt(game.uiFishing->uiPopupPullFishingRod->imgPush->gameObject())
        .sizeDelta()
        .y;
}

TEST(FishingScene, WithoutATripTheSceneStartsInItsOrder) {
    engine::TestEngine test;
    test.engine();
    engine::LogCapture log;
    ConfigFishing::Mass = 7;  // a previous checkpoint's
    auto& game = static_cast<RecordingGame&>(BuildFishingScene(&AddRecordingGame));
    EXPECT_EQ(FishingMiniGame::Instance.get(), &game);
    EXPECT_EQ(FishingGameLink::Current(), &game);
    // Before the scene start the count is the last game's: a change then frees nothing.
    UserModel::Instance().UserFishingCount(0);
    UserModel::Instance().UserStamina(50);
    EXPECT_EQ(log.Count("OnGetKey"), 0);
    test.Frames(4);
    EXPECT_EQ(log.Count("not wired"), 0);
    const int water = WaterCells(game);
    EXPECT_GT(water, 10);
    EXPECT_EQ(game.steps, (std::vector<std::string>{
                              "map: fish tuning loaded, tiles no, water 0, budget ''",
                              "init: fish tuning loaded, tiles yes, water " +
                                  std::to_string(water) + ", budget '100'",
                              "level: fish tuning loaded, tiles yes, water " +
                                  std::to_string(water) + ", budget '100'",
                          }));
    // No row: the pull's defaults, no fish, so nothing to cast and the skip is free (no trip).
    EXPECT_EQ(log.Count("LoadConfig: no trip"), 1);
    EXPECT_EQ(log.Count("vUserFishingCount:0"), 2);
    EXPECT_EQ(log.Count("OnGetKey: no trip"), 1);
    EXPECT_EQ(UserModel::Instance().UserFishingCount(), 0);
    EXPECT_EQ(game.ActionStamina, BaseMiniGame::kDefaultActionStamina);
    EXPECT_EQ(game.uiFishing->txtNumberFishing->text(), "Fishing Count:0");
    EXPECT_EQ(game.uiFishing->txtSizeMap->text(), "Bản đồ :  Nhỏ");
    EXPECT_EQ(game.uiFishing->txtLE->text(), "100");

    // Only the plain water cells take a rod.
    int plain = 0;
    for (const auto& [kind, tiles] : game.mapGenerator->GetTiles())
        if (kind == TileEnum::Water_1 || kind == TileEnum::Water_2) plain += int(tiles.size());
    EXPECT_EQ(water, plain);
    const engine::Rect minMax = game.mapGenerator->getBoundMinMax();
    EXPECT_EQ(game.cameraMobileControl->boundaryMin, (engine::Vec2{minMax.x - 1, minMax.y - 1}));
    EXPECT_EQ(engine::Camera::main(), game.cameraMobileControl->Cam.get());

    // Without attempts a cast is refused on the scene's own toast, nothing charged.
    auto& cell = *game.mapGenerator->GetTiles(TileEnum::Water_1).front();
    game.DropFishingRod({0, 0, 0}, cell.transform());
    EXPECT_FALSE(game.isDropFishingRod);
    EXPECT_EQ(game.dataServer->LightEnergy, 100);
    auto& toast = *game.uiFishing->uiToastFishing;
    EXPECT_EQ(toast.txtTitle->text(), "Infomation");
    EXPECT_EQ(toast.txtDes->text(), "Out of Number Fishing!");
}

// The tool level sizes the pull box: D + D * percent / 100 of the player's level's entry, the
// nearest entry with an error line out of the table, the box untouched without a table.
TEST(FishingMiniGame, TheToolLevelSizesThePullBox) {
    engine::TestEngine test;
    test.engine();
    FishingMiniGame& game = BuildFishingScene();
    test.Frames(2);
    auto table =
        std::make_shared<GatheringProgressionConfig>(*GatheringProgressionConfig::Default());
    ASSERT_GE(table->fishing.size(), 3u);
    table->fishing.resize(3);
    table->fishing[0].levelData.pushLengthPercent = 0;
    table->fishing[1].levelData.pushLengthPercent = 10;
    table->fishing[2].levelData.pushLengthPercent = 50;
    auto longer = std::make_shared<GatheringProgressionConfig>(*table);
    longer->FishingPushLengthDefault = 200;
    auto empty = std::make_shared<GatheringProgressionConfig>(*table);
    empty->fishing.clear();
    struct Case {
        std::shared_ptr<const GatheringProgressionConfig> config;
        int level;
        float height;  // 0: unchanged
        float percent;
        const char* error;
    };
    const Case cases[] = {
        {table, 0, 175, 0, ""},
        {table, 1, 192.5f, 10, ""},
        {table, 2, 262.5f, 50, ""},
        {table, 3, 262.5f, 50, "Level out of range"},
        {table, 99, 262.5f, 50, "Level out of range"},
        {table, -1, 175, 0, "Level out of range negative"},
        {longer, 1, 220, 10, ""},
        {empty, 1, 0, 0, "Error loading config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::LogCapture log;
        game.uiFishing->uiPopupPullFishingRod->SetPushHeight(123);
        game.config = c.config;
        UserModel::Instance().FishingLevel(c.level);
        game.ApplyProgressionData();
        EXPECT_FLOAT_EQ(PushHeight(game), c.height > 0 ? c.height : 123);
        EXPECT_FLOAT_EQ(game.levelData.pushLengthPercent, c.percent);
        if (*c.error) {
            EXPECT_EQ(log.Count(c.error), 1);
        } else {
            EXPECT_EQ(log.Count("Level out of range"), 0);
        }
    }
}

// The chests of a landed fish: each entry of its number, the random lists for an entry without
// rewards, and no chest (never a lost fish) from whatever does not parse.
TEST(FishRewardCell, ChestsOfALandedFish) {
    const std::vector<std::string> lists = {R"([{"le": 10}])", R"([{"le": 20}])"};
    struct Case {
        const char* cell;
        int fish;
        std::vector<std::string> chests;  // each as JSON; "random" for a drawn list
        const char* error;
    };
    const Case cases[] = {
        {R"({"data": [{"fish_index": 1, "reward": [{"le": 50}]}]})", 1, {R"([{"le":50}])"}, ""},
        {R"({"data": [{"fish_index": 1, "reward": [{"le": 50}]}]})", 2, {}, ""},
        {R"({"data": [{"fish_index": 1, "reward": [{"le": 1}]},
                     {"fish_index": 1, "reward": [{"key": 1}]}]})",
         1,
         {R"([{"le":1}])", R"([{"key":1}])"},
         ""},
        {R"({"data": [{"fish_index": 3}]})", 3, {"random"}, ""},
        {R"({"data": [{"fish_index": 1, "reward": {"le": 5}}]})", 1, {}, "reward is not a list"},
        {R"({"data": [{"fish_index": "1"}, 7, null, {"fish_index": 1.5}]})", 1, {}, ""},
        {R"({"data": {}})", 1, {}, ""},
        {"{}", 1, {}, ""},
        {"", 1, {}, ""},
        {"  ", 1, {}, ""},
        {"fish", 1, {}, "fish_reward is not a JSON object"},
        {R"([{"fish_index": 1}])", 1, {}, "fish_reward is not a JSON object"},
    };
    engine::Random random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        engine::LogCapture log;
        const auto chests = FishRewardCell::ChestsFor(c.cell, c.fish, lists, random);
        ASSERT_EQ(chests.size(), c.chests.size());
        for (std::size_t i = 0; i < chests.size(); ++i) {
            if (c.chests[i] == "random") {
                EXPECT_TRUE(chests[i].dump() == R"([{"le":10}])" ||
                            chests[i].dump() == R"([{"le":20}])")
                    << chests[i].dump();
            } else {
                EXPECT_EQ(chests[i].dump(), c.chests[i]);
            }
        }
        if (*c.error) {
            EXPECT_EQ(log.Count(c.error), 1);
        }
    }
    // Both random lists are drawn in time; without any, or with a damaged one, no chest.
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        for (const auto& chest :
             FishRewardCell::ChestsFor(R"({"data": [{"fish_index": 1}]})", 1, lists, random))
            drawn.insert(chest.dump());
    }
    EXPECT_EQ(drawn.size(), 2u);
    engine::LogCapture log;
    EXPECT_TRUE(
        FishRewardCell::ChestsFor(R"({"data": [{"fish_index": 1}]})", 1, {}, random).empty());
    EXPECT_TRUE(
        FishRewardCell::ChestsFor(R"({"data": [{"fish_index": 1}]})", 1, {"{]"}, random).empty());
    EXPECT_EQ(log.Count("no random rewards"), 1);
    EXPECT_EQ(log.Count("a random reward is not a list"), 1);
}

class DevToolsSetting {
public:
    explicit DevToolsSetting(bool on) {
        engine::Settings::Global().Set("dev-tools", on ? "true" : "false");
    }
    ~DevToolsSetting() { engine::Settings::Global().Set("dev-tools", "false"); }
};

TEST(FishingScene, TheTuningPanelComesWithTheDeveloperSetting) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        engine::TestEngine test;
        test.engine();
        DevToolsSetting setting(on);
        BuildFishingScene();
        test.Frames(2);
        EXPECT_EQ(engine::ui::UiTestDriver::FindNamed("FishingUI/UIModifyFishing") != nullptr, on);
    }
}

// The panel writes into the game's running pull: the body takes the typed mass, and with the
// check switched off an empty bar keeps the pull open until it is switched on again.
TEST(FishingScene, TheTuningPanelActsOnTheRunningPull) {
    gametest::AppScreen app("fishing", false);
    engine::TestEngine& test = app.test;
    engine::LogCapture& log = app.log;
    DevToolsSetting setting(true);
    engine::ui::UiTestDriver driver(test);
    FishingMiniGame& game = BuildFishingScene();
    test.Frames(2);
    UIPopupPullFishingRod& pull = *game.uiFishing->uiPopupPullFishingRod;
    game.uiFishing->OnBtnPullPhase1();
    EXPECT_TRUE(game.isPullFishingRod);
    EXPECT_TRUE(log.Contains("No fish difficulty left")) << "a pull without a cast";
    test.Frames(30);

    auto* panelObject = engine::ui::UiTestDriver::FindNamed("FishingUI/UIModifyFishing");
    ASSERT_NE(panelObject, nullptr);
    auto& panel = *panelObject->GetComponent<UIModifyFishing>();
    ASSERT_TRUE(driver.ClickNamed("FishingUI/UIModifyFishing/BtnToggle"));
    ASSERT_TRUE(panel.box->activeSelf());
    EXPECT_EQ(panel.inputMass->text(), "0.6") << "filled from the pull";
    EXPECT_EQ(panel.inputBoxGreen->text(), "150");
    panel.inputMass->setText("2");
    ASSERT_TRUE(driver.ClickNamed("FishingUI/UIModifyFishing/Box/Mass/BtnSet"));
    EXPECT_FLOAT_EQ(pull.Mass(), 2);
    EXPECT_FLOAT_EQ(pull.push->body()->mass(), 2);

    // The box falls off the still fish and the bar empties; unchecked, the pull stays.
    ASSERT_TRUE(driver.ClickNamed("FishingUI/UIModifyFishing/Box/CheckResult/Switch"));
    EXPECT_FALSE(pull.IsCheckResult());
    test.Run(6);
    EXPECT_FLOAT_EQ(pull.ratioProcess, 0);
    EXPECT_FALSE(pull.isFinish);
    EXPECT_TRUE(game.isPullFishingRod);
    ASSERT_TRUE(driver.ClickNamed("FishingUI/UIModifyFishing/Box/CheckResult/Switch"));
    test.Frames(3);
    EXPECT_TRUE(pull.isFinish);
    EXPECT_FALSE(game.isPullFishingRod) << "the verdict reached the game";
    EXPECT_EQ(game.numberFish, 0);
}

}  // namespace
