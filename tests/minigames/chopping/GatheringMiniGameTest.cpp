// The chopping game's scene without a trip (the launcher's case), the row's values over good and
// damaged cells, the reward reply's reader, and the first-version placement pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/input/MouseClickAction.h"
#include "minigames/chopping/ChoppingReward.h"
#include "minigames/chopping/ChoppingRowValues.h"
#include "minigames/chopping/ChoppingTreePlacement.h"
#include "minigames/chopping/GatheringMiniGame.h"
#include "minigames/chopping/GatheringScene.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileObject.h"

namespace {

using namespace Dravik::Tessel;

// Walks the scene from start-up through one hit to a restart, so the later steps depend on the
// state left by the earlier ones.
TEST(GatheringScene, WithoutATripASecondVersionMapStandsWithItsTrees) {
    engine::TestEngine test;
    test.engine();
    // The shared generator is seeded before the scene is built, so draws made from it come out the
    // same at each run.
    engine::Random::Shared().Seed(5);
    engine::LogCapture log;
    GatheringMiniGame& game = BuildGatheringScene();
    EXPECT_EQ(GatheringMiniGame::Instance.get(), &game);
    test.Frames(4);
    EXPECT_EQ(log.Count("not wired"), 0);
    EXPECT_EQ(log.Count("Ignore level config in prototype"), 1);
    EXPECT_EQ(log.Count("GenerateMap: no trip"), 1);
    EXPECT_EQ(log.Count("Treecount: 0 0"), 1);
    EXPECT_EQ(game.dataServer->mapDataList.size(), 1u);
    // One first-version map and three second-version maps are loaded; the dataV2 check below shows
    // that the map built is one of the latter.
    EXPECT_EQ(game.dataServer->mapDataListV2.size(), 3u);
    const WorldData& map = game.mapGenerator->getWorldData();
    ASSERT_TRUE(map.dataV2);
    // Normal and big trees are kept in separate lists of the map but share one list in the game:
    // 12 and 3 would have to give 15.
    EXPECT_EQ(game.Trees.size(), map.trees.size() + map.bigTrees.size());
    for (const auto& tree : game.Trees) {
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->Health, ChoppingRowValues::kDefaultHealth);
        // Comparing the two truth values checks both directions: a root tile must be flagged as
        // big, and any other tile must not be.
        EXPECT_EQ(tree->tile == TileEnum::obj_root_com || tree->tile == TileEnum::obj_root_ice,
                  tree->isBigTree);
        EXPECT_TRUE(tree->LEPrefab) << "equipped";
        EXPECT_TRUE(tree->GetComponent<engine::Animator>()->FindState("Hit"));
    }
    EXPECT_TRUE(game.Playing);
    EXPECT_EQ(game.ActionStamina, 1);
    EXPECT_FALSE(game.weapon.ChoppingBigRoot);
    EXPECT_FALSE(game.startPanel->gameObject().activeSelf());
    EXPECT_EQ(engine::Camera::main(), game.cameraMobileControl->Cam.get());

    // A hit without a trip: no notice to show, the tree still takes it.
    auto& user = UserModel::Instance();
    user.UserStaminaMax(100);
    user.UserStamina(10);
    TreeTile& tree = *game.Trees.front();
    // One hit costs ActionStamina, which is 1 here, so stamina goes from 10 to 9 and the tree
    // loses one point of health.
    game.ChopTheTree(tree);
    EXPECT_EQ(user.UserStamina(), 9);
    EXPECT_EQ(tree.Health, ChoppingRowValues::kDefaultHealth - 1);
    // The start button acts only once a scene has stopped the play.
    game.StartGame();
    // Playing is still true, so the call above has to leave the panel hidden.
    EXPECT_FALSE(game.startPanel->gameObject().activeSelf());
    // Sets up a stopped game by hand: not playing, stamina left over from the last round, and the
    // panel showing. StartGame must then resume play and clear the count at once, while the panel
    // is given 0.2 seconds to fade.
    game.Playing = false;
    game.ClaimedStamina = 4;
    game.startPanel->gameObject().SetActive(true);
    game.StartGame();
    EXPECT_TRUE(game.Playing);
    EXPECT_EQ(game.ClaimedStamina, 0);
    test.Run(0.2);
    EXPECT_FALSE(game.startPanel->gameObject().activeSelf()) << "faded out and hidden";
}

TEST(ChoppingRowValues, CellsThatDoNotParseKeepTheirDefaultsAndHealthsAreAtLeastOne) {
    struct Case {
        const char* name;
        SheetConfigData row;
        ChoppingRowValues want;
        int errors;
    };
    // The arguments follow the order of the assignments below. The last one fills
    // chopping_big_tree, the cell that bigRootHealth is read from.
    auto row = [](const char* trees, const char* big, const char* stamina, const char* open,
                  const char* health, const char* root, const char* bigRoot) {
        SheetConfigData r;
        r.tree_count = trees;
        r.big_tree_count = big;
        r.action_stamina = stamina;
        r.enable_chopping_big_tree = open;
        r.chopping_normal_tree = health;
        r.chopping_normal_root = root;
        r.chopping_big_tree = bigRoot;
        return r;
    };
    // Spaces around a number and the case of True or FALSE do not matter, but "yes" and "2.5" do
    // not parse. With all seven cells bad there are seven errors, the counts fall to 0, the flag
    // to false and the healths to 1. Healths of 0, -3 and 0 do parse, yet each is raised to 1 and
    // logged as an error.
    const std::vector<Case> cases = {
        {"demo", row("8", "2", "2", "True", "3", "2", "6"), {8, 2, 2, true, 3, 2, 6}, 0},
        {"blanks and case",
         row(" 4 ", "0", " 3", "FALSE", "1", "1", "1"),
         {4, 0, 3, false, 1, 1, 1},
         0},
        {"nothing parses",
         row("many", "", "x", "yes", "strong", "2.5", ""),
         {0, 0, 7, false, 1, 1, 1},
         7},
        {"healths below 1",
         row("1", "1", "1", "true", "0", "-3", "0"),
         {1, 1, 1, true, 1, 1, 1},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The 7 is the fallback for action_stamina. It differs from the 0 and 1 used for the other
        // cells, so a mixed-up default would show.
        const ChoppingRowValues v = ChoppingRowValues::Read(c.row, 7);
        EXPECT_EQ(v.tree_count, c.want.tree_count);
        EXPECT_EQ(v.big_tree_count, c.want.big_tree_count);
        EXPECT_EQ(v.action_stamina, c.want.action_stamina);
        EXPECT_EQ(v.enable_chopping_big_tree, c.want.enable_chopping_big_tree);
        EXPECT_EQ(v.treeHealth, c.want.treeHealth);
        EXPECT_EQ(v.rootHealth, c.want.rootHealth);
        EXPECT_EQ(v.bigRootHealth, c.want.bigRootHealth);
        int errors = 0;
        // Only error lines are counted, each adding 1, so lines of other levels do not disturb the
        // result.
        for (const auto& line : log.Lines())
            errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(ChoppingReward, ReadsTheEntriesTheKeyAndTheWood) {
    struct Case {
        const char* reply;
        std::size_t entries;
        bool key;
        bool wood;
    };
    // The entry count takes in every element of the inner array, even a bare 7. Wood is set by 3
    // or 2 but not by 0 or the text "3", and the key by 1 but not by 2 or true. A missing object
    // or array on the way to the entries, or text that does not parse, gives an empty reward.
    const std::vector<Case> cases = {
        {R"({"status": 0, "reward": {"reward": [{"wood": 3}]}})", 1, false, true},
        {R"({"status": 0, "reward": {"reward": [{"wood": 2}, {"key": 1}]}})", 2, true, true},
        {R"({"status": 0, "reward": {"reward": [{"wood": 0}, {"key": 2}, {"LE": 20}]}})", 3, false,
         false},
        {R"({"status": 0, "reward": {"reward": [{"wood": "3"}, 7, {"key": true}]}})", 3, false,
         false},
        {R"({"status": 0, "reward": {"reward": []}})", 0, false, false},
        {R"({"status": 0, "reward": {"reward": {"wood": 1}}})", 0, false, false},
        {R"({"status": 0, "reward": [{"wood": 1}]})", 0, false, false},
        {R"({"status": 1, "message": "No active node"})", 0, false, false},
        {"[1]", 0, false, false},
        {"", 0, false, false},
        {R"({"reward": {"reward": [)", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const ChoppingReward reward = ChoppingReward::Read(c.reply);
        EXPECT_EQ(reward.entries.size(), c.entries);
        EXPECT_EQ(reward.key, c.key);
        EXPECT_EQ(reward.wood, c.wood);
    }
}

TEST(ChoppingTreePlacement, FreeCellsAreDryAndUntakenAndAMissingTemplateIsLogged) {
    engine::TestEngine test;
    test.engine();
    WorldData map;
    // Each cell's x is its kind number, so the x values that come back tell which kinds passed.
    // Kinds 7 to 10 are dropped, leaving 1, 2, 6, 11 and 138.
    for (int kind : {1, 2, 6, 7, 8, 9, 10, 11, 138})
        map.data.push_back({kind, 0, 0, static_cast<TileEnum>(kind), 0});
    // The Grass_2 kind is acceptable in itself; this cell is refused for its last field, which
    // marks it as taken.
    map.data.push_back({20, 0, 0, TileEnum::Grass_2, 1});
    engine::LogCapture log;
    const auto free = ChoppingTreePlacement::FreeCells(map);
    std::vector<int> xs;
    for (const TileData& cell : free)
        xs.push_back(cell.x);
    EXPECT_EQ(xs, (std::vector<int>{1, 2, 6, 11, 138}));
    EXPECT_EQ(log.Count("0  Water_2  Water_1"), 1) << "one debug line a cell";

    engine::GameObject& object = engine::GameObject::Create("Map");
    auto& builder = object.AddComponent<MapGenerator>();
    // The catalogue is present but empty, so looking up Tree_1 finds no template.
    builder.tileObject = std::make_shared<TileObject>();
    // Placement works on a list it may use cells from, so it gets a copy and the original stays as
    // the measure for the last check.
    auto cells = free;
    engine::Random random(3);
    EXPECT_TRUE(
        ChoppingTreePlacement::PlaceCopies(builder, TileEnum::Tree_1, 2, cells, {3, 2}, random)
            .empty());
    // Two trees were asked for, but the missing template is reported once for the whole call.
    EXPECT_EQ(log.Count("Cannot generate Tree_1"), 1);
    EXPECT_EQ(cells.size(), free.size()) << "no cell used";
}

}  // namespace
