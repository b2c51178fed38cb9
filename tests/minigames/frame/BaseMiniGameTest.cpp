// The mini-game frame without a trip (the launcher's case): the scene-start order by call log,
// the camera bounds set after the third frame end (and kept for an empty map), the level badge
// following level changes while enabled, the trip operations as logged no-ops, and the
// animation-event relay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/input/MobileInputHandler.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/progression/LevelMiniGameView.h"
#include "gathering/progression/views/ProgressionViews.h"
#include "minigames/chest/TreasureChestDataServer.h"
#include "minigames/chest/TreasureChestMiniGame.h"
#include "minigames/chest/TreasureChestTemplate.h"
#include "minigames/frame/AnimationEventInvoker.h"
#include "minigames/frame/BaseMiniGame.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace {

using namespace Dravik::Tessel;
using engine::GameObject;
using engine::Vec2;

using CallLog = std::vector<std::string>;

// A game that builds its map after the tool level, as the chopping game does.
class LoggedGame : public BaseMiniGame {
public:
    // Points at the fixture's log; Build sets it before the game wakes, and the overrides use it
    // unchecked.
    CallLog* calls = nullptr;
    // Left empty, SceneStart builds no map and the test may call GenerateMap itself.
    std::string map;
    void InitComponent() override { calls->push_back("InitComponent"); }
    void ApplyProgressionData() override {
        // The suffix appears only if the badge already shows a level at this moment. The start
        // test expects the plain entry, which pins that the tool level is applied before the badge
        // is filled.
        calls->push_back(levelView && !levelView->txtLevel->text().empty()
                             ? "ApplyProgressionData (badge set)"
                             : "ApplyProgressionData");
    }
    void GenerateMap(const std::string& mapData) override {
        // Logged before the base call, so the entry is there even when the text yields no tiles.
        calls->push_back("GenerateMap");
        BaseMiniGame::GenerateMap(mapData);
    }

protected:
    void SceneStart() override {
        // InitComponent and ApplyProgressionData are reached from here, so the map comes last in
        // this game's log.
        BaseSceneStart();
        if (!map.empty()) GenerateMap(map);
    }
};

// The chest game with its steps logged.
class LoggedChestGame : public TreasureChestMiniGame {
public:
    // Unlike LoggedGame, this class leaves SceneStart alone, so the log shows the chest game's own
    // order. The map text is part of the entry to reveal which text was picked.
    CallLog* calls = nullptr;
    void InitComponent() override { calls->push_back("InitComponent"); }
    void ApplyProgressionData() override { calls->push_back("ApplyProgressionData"); }
    void GenerateMap(const std::string& mapData) override {
        calls->push_back("GenerateMap " + mapData);
        TreasureChestMiniGame::GenerateMap(mapData);
    }
};

// Three cells of one tile kind, spread along both axes so that the bounds have a real extent in x
// and y.
const char* kMap =
    R"({"data": [{"x": 0, "y": 0, "z": 0, "tile": 2, "obj": 0},
                 {"x": 3, "y": 0, "z": 0, "tile": 2, "obj": 0},
                 {"x": 0, "y": 2, "z": 0, "tile": 2, "obj": 0}]})";

class BaseMiniGameTest : public ::testing::Test {
protected:
    void SetUp() override { test.engine(); }

    // A scene: camera with its control, a map builder, a badge and the game, woken together.
    template <class Game>
    Game& Build(bool withCamera = true) {
        // The root stays inactive when Build returns. A test can still set fields such as map, and
        // nothing wakes until it activates gameRoot.
        GameObject& root = GameObject::Create("Game");
        root.SetActive(false);
        GameObject& templates = GameObject::Create("Templates", &root);
        templates.SetActive(false);
        auto& builder = GameObject::Create("Map", &root).AddComponent<MapGenerator>();
        builder.tileObject = TileCatalogue::Load(templates, nullptr);
        auto& game = root.AddComponent<Game>();
        game.mapGenerator = &builder;
        // Four different paddings, so that a mixed-up side or sign would show in the expected
        // bounds.
        game.cameraPaddingBound = {-1, -2, 3, 4};
        // Without a camera the game's control reference is not set, and ExpectOldBounds must not
        // be called because it dereferences control.
        if (withCamera) {
            GameObject& cameraObject = GameObject::Create("Main Camera", &root);
            auto& camera = cameraObject.AddComponent<engine::Camera>();
            control = &cameraObject.AddComponent<CameraMobileControl>();
            control->Cam = &camera;
            control->touchInputController =
                &GameObject::Create("Input", &root).AddComponent<MobileInputHandler>();
            // Recognisable starting values: as long as they are read back, the game has not
            // touched the camera.
            control->boundaryMin = kOldMin;
            control->boundaryMax = kOldMax;
            game.cameraMobileControl = control;
        }
        game.config = GatheringProgressionConfig::Default();
        game.levelView = &ProgressionViews::BuildLevelBadge(root, 0, 0, game.config);
        // Ties the badge to the user's chopping level, which the tests read and change.
        game.type = MiniGameType::Chopping;
        // All games built in one test share this log, so it has to be cleared between them.
        game.calls = &calls;
        gameRoot = &root;
        return game;
    }
    void ExpectOldBounds() {
        EXPECT_EQ(control->boundaryMin, kOldMin);
        EXPECT_EQ(control->boundaryMax, kOldMax);
    }

    static constexpr Vec2 kOldMin{-50, -50};
    static constexpr Vec2 kOldMax{50, 50};
    engine::TestEngine test;
    CallLog calls;
    // Points at an object under gameRoot, so it is stale once that root is destroyed, until the
    // next Build with a camera.
    CameraMobileControl* control = nullptr;
    GameObject* gameRoot = nullptr;
};

TEST_F(BaseMiniGameTest, EachGameStartsInItsOwnOrder) {
    {
        auto& game = Build<LoggedGame>();
        game.map = kMap;
        gameRoot->SetActive(true);
        test.Frame();
        EXPECT_EQ(calls, (CallLog{"InitComponent", "ApplyProgressionData", "GenerateMap"}));
        // The expected text is taken from the user model rather than written as a number, because
        // the model is shared and other tests change its level.
        EXPECT_EQ(game.levelView->txtLevel->text(),
                  "Lv." + std::to_string(static_cast<int>(UserModel::Instance().ChoppingLevel())));
        // Removed at once, so the second game is built without the first one's objects around.
        engine::DestroyImmediate(gameRoot);
    }
    calls.clear();
    {
        // The chest game builds its map (from the holder's first text) before the tool level.
        auto& game = Build<LoggedChestGame>();
        GameObject& templates = *gameRoot->Find("Templates");
        game.treasureChestPrefab = &TreasureChestTemplate::Make(templates, nullptr);
        auto& maps = gameRoot->AddComponent<TreasureChestDataServer>();
        // The second entry must never reach the log; that proves the first one is chosen.
        maps.mapDataList = {kMap, "second"};
        game.dataServer = &maps;
        gameRoot->SetActive(true);
        // Checked before any frame has run, so activation alone must have set the instance.
        EXPECT_EQ(TreasureChestMiniGame::Instance.get(), &game) << "published at wake";
        test.Frame();
        EXPECT_EQ(calls, (CallLog{std::string("GenerateMap ") + kMap, "InitComponent",
                                  "ApplyProgressionData"}));
        test.Frame();
        EXPECT_EQ(calls.size(), 3u) << "the start runs once";
        engine::DestroyImmediate(gameRoot);
        // Destroying the game must also clear the static reference, or a later scene would find a
        // dead game.
        EXPECT_EQ(TreasureChestMiniGame::Instance.get(), nullptr);
    }
}

// The bounds wait for the third frame end: a camera query in the first two frames still sees
// the old ones. The chest game's second run sets the same bounds.
TEST_F(BaseMiniGameTest, CameraBoundsComeAfterTheThirdFrameEnd) {
    auto& game = Build<LoggedGame>();
    game.map = kMap;
    gameRoot->SetActive(true);
    test.Frame();
    ExpectOldBounds();
    test.Frame();
    ExpectOldBounds();
    test.Frame();
    // This rectangle holds the minimum corner in x and y and the maximum corner in width and
    // height, not a size. With (-2, 0, 2, 3) the paddings give a minimum of (-3, -2) and a maximum
    // of (5, 7).
    const engine::Rect minMax = game.mapGenerator->getBoundMinMax();
    EXPECT_LT(minMax.x, minMax.width);
    EXPECT_EQ(control->boundaryMin, (Vec2{minMax.x - 1, minMax.y - 2}));
    EXPECT_EQ(control->boundaryMax, (Vec2{minMax.width + 3, minMax.height + 4}));
    const Vec2 min = control->boundaryMin;
    test.Frames(5);
    EXPECT_EQ(control->boundaryMin, min) << "set once";
}

TEST_F(BaseMiniGameTest, AnEmptyOrBrokenMapLeavesTheCameraAsItWas) {
    // No text, text that is not JSON, an empty tile list and a wrong top-level type must all end
    // the same way: one log line and untouched bounds.
    for (const char* text : {"", "not json", R"({"data": []})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        auto& game = Build<LoggedGame>();
        gameRoot->SetActive(true);
        engine::LogCapture log;
        game.GenerateMap(text);
        // One frame more than the bounds wait for, so a late change would have happened by now.
        test.Frames(4);
        ExpectOldBounds();
        EXPECT_EQ(log.Count("The map has no tiles: the camera keeps its bounds"), 1);
        engine::DestroyImmediate(gameRoot);
    }
}

TEST_F(BaseMiniGameTest, WithoutACameraTheMapIsStillBuilt) {
    auto& game = Build<LoggedGame>(false);
    game.map = kMap;
    gameRoot->SetActive(true);
    test.Frames(4);
    // All three cells use tile 2, so the collection has a single entry while the tile root has one
    // child per cell.
    EXPECT_EQ(game.mapGenerator->GetTiles().size(), 1u);
    EXPECT_EQ(game.mapGenerator->tileRoot().childCount(), 3);
}

TEST_F(BaseMiniGameTest, TheBadgeFollowsLevelChangesWhileTheGameIsEnabled) {
    auto& game = Build<LoggedGame>();
    gameRoot->SetActive(true);
    test.Frame();
    auto& user = UserModel::Instance();
    // The badge is read straight after the write, with no frame between, so the change has to
    // arrive by notification.
    user.ChoppingLevel(3);
    EXPECT_EQ(game.levelView->txtLevel->text(), "Lv.3");
    gameRoot->SetActive(false);
    user.ChoppingLevel(4);
    EXPECT_EQ(game.levelView->txtLevel->text(), "Lv.3") << "not listening while disabled";
    gameRoot->SetActive(true);
    // A new level is set after enabling again, so reading 5 proves that the game listens once
    // more. What the badge shows between enabling and this write is not checked.
    user.ChoppingLevel(5);
    EXPECT_EQ(game.levelView->txtLevel->text(), "Lv.5");
}

// Without the trip controller (the launcher's scene) every trip operation is a logged no-op.
TEST_F(BaseMiniGameTest, WithoutATripTheTripOperationsDoNothing) {
    auto& game = Build<LoggedGame>();
    gameRoot->SetActive(true);
    test.Frame();
    // The line is both the trace label and the exact log text expected from the call.
    struct Case {
        const char* line;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"OnGetKey: no trip", [&] { game.OnGetKey(); }},
        {"OnTimeout: no trip", [&] { game.OnTimeout(); }},
        {"SkipGameClick: no trip", [&] { game.SkipGameClick(); }},
        {"CompleteGame: no trip", [&] { game.CompleteGame(); }},
        {"LevelProgressionClick: no trip", [&] { game.LevelProgressionClick(); }},
        {"NextGame: no launcher", [&] { game.NextGame(); }},
        {"ReturnToLobby: no launcher", [&] { game.ReturnToLobby(); }},
        {"CollectItem_Success: no trip", [&] { game.CollectItem_Success(R"({"status": 1})", {}); }},
        {"treasurechest_number: no trip",
         [&] {
             // With no trip to supply the sheet row, the caller's default of 7 comes back, and the
             // call still logs its line.
             EXPECT_EQ(BaseMiniGame::RowInt(&SheetConfigData::treasurechest_number,
                                            "treasurechest_number", 7),
                       7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case, so the count of one belongs to this call alone.
        engine::LogCapture log;
        c.call();
        EXPECT_EQ(log.Count(c.line), 1);
    }
    EXPECT_EQ(game.btnNextMap(), nullptr);
}

TEST(AnimationEventInvoker, OnEventRaisesTheSceneSetList) {
    // This test does not use the fixture, so it brings its own engine.
    engine::TestEngine test;
    test.engine();
    auto& invoker = GameObject::Create("Clip").AddComponent<AnimationEventInvoker>();
    // Raising the event with no listeners must be harmless; the later call must then reach both
    // listeners once, in the order they were added.
    invoker.OnEvent();
    std::vector<int> calls;
    invoker.events.AddListener([&] { calls.push_back(1); });
    invoker.events.AddListener([&] { calls.push_back(2); });
    invoker.OnEvent();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
