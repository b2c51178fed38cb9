// The chopping game as a trip plays it: the demo configuration's first layer is a chopping row
// (action stamina 2, tree health 3, stump healths 2 and 6, big stumps open, key on the third
// tree), the scene "Gathering" loaded on top of the route map, rewards from the local gathering
// server. Tree placement per map version, hits and their refusals, stumps, the rewards, the key,
// wood into the bag, light energy, replies for a tree gone; and one node played with real
// pointer input on the drawn screen.
#include <algorithm>
#include <string>
#include <vector>

#include "TripFixture.h"
#include "core/player/UserModel.h"
#include "core/ui/UINotify.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Isometric.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/input/MouseClickAction.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/chopping/ChoppingTreePlacement.h"
#include "minigames/chopping/GatheringMiniGame.h"
#include "minigames/chopping/GatheringScene.h"
#include "minigames/tilemap/MapGenerator.h"

namespace {

using namespace Dravik::Tessel;

// A first-version map: a 3 x 2 field of grass, one water cell and one taken cell beside it.
std::string SmallV1Map() {
    return R"({"data": [
        {"x": 0, "y": 0, "z": 0, "tile": 2, "obj": 0}, {"x": 1, "y": 0, "z": 0, "tile": 1, "obj": 0},
        {"x": 2, "y": 0, "z": 0, "tile": 2, "obj": 0}, {"x": 0, "y": 1, "z": 0, "tile": 2, "obj": 0},
        {"x": 1, "y": 1, "z": 0, "tile": 7, "obj": 0}, {"x": 2, "y": 1, "z": 0, "tile": 2, "obj": 1}
    ], "dataV2": false})";
}

// A second-version map: four grass cells and the given tree lists.
std::string V2Map(const std::string& trees, const std::string& bigTrees) {
    return R"({"data": [
        {"x": 0, "y": 0, "z": 0, "tile": 2, "obj": 0}, {"x": 1, "y": 0, "z": 0, "tile": 2, "obj": 0},
        {"x": 0, "y": 1, "z": 0, "tile": 2, "obj": 0}, {"x": 1, "y": 1, "z": 0, "tile": 2, "obj": 0}
    ], "dataV2": true, "trees": [)" +
           trees + R"(], "bigTrees": [)" + bigTrees + "]}";
}

class ChoppingTripTest : public triptest::TripTest {
protected:
    void SetUp() override {
        triptest::TripTest::SetUp();
        if (HasFatalFailure()) return;
        test->engine().scenes().Register(kGatheringScene,
                                         [](engine::Scene&) { BuildGatheringScene(); });
    }
    // The trip on the map, then the chopping node entered and its game started and settled.
    GatheringMiniGame* StartChopping() {
        engine::Random::Shared().Seed(21);
        controller = &StartTrip();
        Enter(0, 0);
        test->Frames(5);
        EXPECT_EQ(controller->curScene, kGatheringScene);
        game = GatheringMiniGame::Instance.get();
        EXPECT_NE(game, nullptr) << "the scene is loaded on top";
        if (game) game->random.Seed(7);
        return game;
    }
    SheetConfigData& Row() { return *controller->lstConfig[0]; }
    // The map built again from `text` with the row as it is now.
    void Rebuild(const std::string& text) {
        for (engine::GameObject* child : game->mapGenerator->tileRoot().children())
            engine::Destroy(child);
        test->Frames(1);
        game->GenerateMap(text);
        test->Frames(4);
    }
    std::vector<TreeTile*> Trees() const {
        std::vector<TreeTile*> trees;
        for (const auto& tree : game->Trees) {
            if (tree) trees.push_back(tree.get());
        }
        return trees;
    }
    TreeTile& FirstTree(bool big) {
        for (TreeTile* tree : Trees()) {
            if (tree->isBigTree == big) return *tree;
        }
        ADD_FAILURE() << "no " << (big ? "big" : "normal") << " tree";
        return *Trees().front();
    }
    // The pick-ups named `name` ("Wood", "Chest", "LightEnergy") lying at a tree.
    static std::vector<engine::GameObject*> PickUps(TreeTile& tree, const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* child : tree.gameObject().children()) {
            if (child->name() == name && !child->isDestroying()) found.push_back(child);
        }
        return found;
    }
    // Hits on a tree (or its stump) until it falls (or is cleared), then the reply's frame.
    void Fell(TreeTile& tree) {
        while (tree.Health > 0)
            game->ChopTheTree(tree);
        test->Frames(2);
    }
    void Clear(TreeTile& tree) {
        while (tree.TreeStumpHealth > 0)
            game->ChopTheTreeStump(tree);
        test->Frames(2);
    }
    static void Tap(engine::GameObject& pickUp) {
        pickUp.GetComponent<MouseClickAction>()->onMouseDown.Invoke();
    }

    GatheringMiniGame* game = nullptr;
};

TEST_F(ChoppingTripTest, TheSceneStartsWithThePlainToolOnASecondVersionMap) {
    engine::LogCapture lines;
    ASSERT_NE(StartChopping(), nullptr);
    EXPECT_EQ(lines.Count("Ignore level config in prototype"), 1);
    EXPECT_EQ(lines.Count("Treecount: 8 2"), 1);
    EXPECT_EQ(lines.Count("tree count: 8  big tree: 2"), 1);
    EXPECT_EQ(lines.Count("not wired"), 0);
    EXPECT_TRUE(game->Playing);
    EXPECT_EQ(game->ActionStamina, 2);
    EXPECT_EQ(game->weapon.Power, 1);
    EXPECT_EQ(game->weapon.RootPower, 1);
    EXPECT_TRUE(game->weapon.ChoppingBigRoot) << "the row opens big stumps";
    EXPECT_FALSE(game->hammerAnim->gameObject().activeSelf());
    EXPECT_FALSE(game->EndPanel->gameObject().activeSelf());
    const WorldData& map = game->mapGenerator->getWorldData();
    ASSERT_TRUE(map.dataV2);
    EXPECT_EQ(Trees().size(), map.trees.size() + map.bigTrees.size()) << "every listed tree";
    int big = 0;
    for (TreeTile* tree : Trees()) {
        EXPECT_EQ(tree->Health, 3);
        EXPECT_EQ(tree->TreeStumpHealth, tree->isBigTree ? 6 : 2);
        big += tree->isBigTree;
    }
    EXPECT_EQ(big, int(map.bigTrees.size()));
    EXPECT_EQ(engine::Camera::main(), game->cameraMobileControl->Cam.get());
}

struct PlacementCase {
    const char* name;
    std::string map;
    const char* trees;
    const char* bigTrees;
    int placed;  // normal, then big, in placing order
    int big;
    const char* line;  // a log line the case writes once, or ""
};

class ChoppingPlacementTest : public ChoppingTripTest,
                              public ::testing::WithParamInterface<PlacementCase> {};

// A second-version map places every listed tree at its cell whatever the row's counts; a
// first-version map puts the row's counts on free cells, or none when they do not fit.
TEST_P(ChoppingPlacementTest, TreesStandWhereTheirMapSays) {
    const PlacementCase& c = GetParam();
    ASSERT_NE(StartChopping(), nullptr);
    Row().tree_count = c.trees;
    Row().big_tree_count = c.bigTrees;
    engine::LogCapture lines;
    game->cameraMobileControl->boundaryMin = {99, 99};
    Rebuild(c.map);
    if (*c.line) {
        EXPECT_EQ(lines.Count(c.line), 1);
    }
    const auto trees = Trees();
    ASSERT_EQ(int(trees.size()), c.placed + c.big);
    const WorldData& map = game->mapGenerator->getWorldData();
    std::vector<std::pair<int, int>> cells;
    for (std::size_t i = 0; i < trees.size(); ++i) {
        const bool big = int(i) < c.big;
        EXPECT_EQ(trees[i]->isBigTree, big) << "big trees first";
        EXPECT_EQ(trees[i]->TreeStumpHealth, big ? 6 : 2);
        const engine::Vec3 iso = trees[i]->GetComponent<engine::IsoTransform>()->isoPosition();
        cells.push_back({int(iso.x), int(iso.y)});
        if (!map.dataV2) {
            EXPECT_EQ(iso.z, 1);
            EXPECT_EQ(trees[i]->tile, big ? TileEnum::BigTree_1 : TileEnum::Tree_1);
        }
    }
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "a cell each";
    if (!map.dataV2) {
        const auto free = ChoppingTreePlacement::FreeCells(map);
        for (const std::pair<int, int>& cell : cells) {
            EXPECT_NE(std::find_if(free.begin(), free.end(),
                                   [&](const TileData& f) {
                                       return f.x == cell.first && f.y == cell.second;
                                   }),
                      free.end());
        }
    }
    // The camera takes the map's bounds, trees or none.
    const engine::Rect minMax = game->mapGenerator->getBoundMinMax();
    EXPECT_EQ(game->cameraMobileControl->boundaryMin, (engine::Vec2{minMax.x - 1, minMax.y - 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, ChoppingPlacementTest,
    ::testing::Values(PlacementCase{"FirstVersionFilled", SmallV1Map(), "3", "1", 3, 1, ""},
                      PlacementCase{"FirstVersionRoomy", SmallV1Map(), "1", "1", 1, 1, ""},
                      PlacementCase{"FirstVersionShort", SmallV1Map(), "4", "1", 0, 0,
                                    "Not enough space to generate tree: 4"},
                      PlacementCase{"FirstVersionNegative", SmallV1Map(), "-2", "0", 0, 0, ""},
                      PlacementCase{"SecondVersionEmpty", V2Map("", ""), "8", "2", 0, 0, ""},
                      PlacementCase{"SecondVersionListed",
                                    V2Map(R"({"x": 0, "y": 0, "z": 1, "tile": 1007, "obj": 0},
                               {"x": 1, "y": 1, "z": 1, "tile": 1009, "obj": 0})",
                                          R"({"x": 1, "y": 0, "z": 1, "tile": 1013, "obj": 0})"),
                                    "0", "0", 2, 1, ""},
                      PlacementCase{
                          "SecondVersionBadCell",
                          V2Map(R"({"x": 0, "y": 0, "z": 1, "tile": 2, "obj": 0},
                               {"x": 1, "y": 1, "z": 1, "tile": 1009, "obj": 0})",
                                ""),
                          "0", "0", 1, 0,
                          R"(cannot find tiles prefab {"x":0,"y":0,"z":1,"tile":2,"obj":0})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A hit costs the row's stamina and one health; the hammer shows at the hit and hides 0.3 s
// after the last one; without enough stamina nothing happens but the notice.
TEST_F(ChoppingTripTest, HitsCostStaminaAndAreRefusedWhenItIsShort) {
    ASSERT_NE(StartChopping(), nullptr);
    TreeTile& tree = FirstTree(false);
    const int stamina = user().UserStamina();
    game->ChopTheTree(tree);
    EXPECT_EQ(tree.Health, 2);
    EXPECT_EQ(user().UserStamina(), stamina - 2);
    engine::GameObject& hammer = game->hammerAnim->gameObject();
    EXPECT_TRUE(hammer.activeSelf());
    EXPECT_EQ(game->hammerAnim->currentStateName(), "ChopTheTree");
    EXPECT_EQ(hammer.transform().position(), tree.hitPosition->position());
    EXPECT_TRUE(engine::Tweens::IsTweening(tree.sprite->transform())) << "the tree shakes";
    test->Run(0.2);
    game->ChopTheTree(tree);
    test->Run(0.2);
    EXPECT_TRUE(hammer.activeSelf()) << "0.3 s from the last hit";
    test->Run(0.15);
    EXPECT_FALSE(hammer.activeSelf());

    // Not playing, or short of stamina (3 asked, 2 held): the tree keeps its health.
    game->Playing = false;
    game->ChopTheTree(tree);
    EXPECT_EQ(tree.Health, 1);
    game->Playing = true;
    Row().action_stamina = "3";
    Rebuild(V2Map(R"({"x": 0, "y": 0, "z": 1, "tile": 1007, "obj": 0})", ""));
    ASSERT_EQ(game->ActionStamina, 3);
    user().UserStamina(2);
    ClearToast();
    TreeTile& fresh = *Trees().front();
    game->ChopTheTree(fresh);
    EXPECT_EQ(fresh.Health, 3);
    EXPECT_EQ(user().UserStamina(), 2);
    EXPECT_EQ(ToastText(), "Error | Not Enough Stamina");
    EXPECT_FALSE(hammer.activeSelf());
}

// A felled tree turns off its colliders and shows its stump; the server's reward drops a wood
// pick-up whose tap puts one wood into the travel bag. The stump takes the row's stump health.
TEST_F(ChoppingTripTest, AFelledTreeDropsWoodAndItsStumpIsChoppedInTurn) {
    ASSERT_NE(StartChopping(), nullptr);
    Row().chopping_normal_tree = "1";
    Rebuild(V2Map(R"({"x": 0, "y": 0, "z": 1, "tile": 1007, "obj": 0})", ""));
    TreeTile& tree = *Trees().front();
    engine::LogCapture lines;
    game->ChopTheTree(tree);
    EXPECT_EQ(tree.Health, 0) << "health 1 falls on the first hit";
    EXPECT_FALSE(tree.colliders[0]->enabled());
    EXPECT_TRUE(tree.deadTree->activeSelf());
    EXPECT_FALSE(tree.sprite->enabled());
    EXPECT_TRUE(PickUps(tree, "Wood").empty()) << "the reply comes a frame later";
    test->Frames(2);
    EXPECT_EQ(lines.Count("reward: {"), 1);
    ASSERT_EQ(PickUps(tree, "Wood").size(), 1u);
    EXPECT_TRUE(PickUps(tree, "Chest").empty()) << "wood alone: no chest";

    const int wood = BagCount(GatheringItemInventory::CommonRoot);
    engine::GameObject* pickUp = PickUps(tree, "Wood")[0];
    Tap(*pickUp);
    Tap(*pickUp);
    test->Frames(2);
    EXPECT_EQ(BagCount(GatheringItemInventory::CommonRoot), wood + 1) << "one claim per pick-up";
    EXPECT_TRUE(PickUps(tree, "Wood").empty());

    // The stump: two hits, then it hides and its own reward comes.
    const int stamina = user().UserStamina();
    game->ChopTheTreeStump(tree);
    EXPECT_EQ(tree.TreeStumpHealth, 1);
    EXPECT_TRUE(tree.deadTree->activeSelf());
    game->ChopTheTreeStump(tree);
    EXPECT_FALSE(tree.deadTree->activeSelf());
    EXPECT_EQ(user().UserStamina(), stamina - 4);
    test->Frames(2);
    EXPECT_EQ(PickUps(tree, "Wood").size(), 1u);
    game->ChopTheTreeStump(tree);
    EXPECT_EQ(user().UserStamina(), stamina - 4) << "a cleared stump takes no hit";
}

// A full travel bag keeps the pick-up to be tapped again.
TEST_F(ChoppingTripTest, AFullBagKeepsTheWoodForALaterTap) {
    ASSERT_NE(StartChopping(), nullptr);
    TreeTile& tree = FirstTree(false);
    Fell(tree);
    ASSERT_EQ(PickUps(tree, "Wood").size(), 1u);
    engine::GameObject& pickUp = *PickUps(tree, "Wood")[0];
    std::vector<InventoryItem> full(GatheringServer::MaxTravelBagSlot,
                                    {1, 2, GatheringItemInventory::RareGem});
    user().userTravelBag = UserInventory{GatheringServer::MaxTravelBagSlot, full};
    ClearToast();
    Tap(pickUp);
    test->Frames(2);
    EXPECT_EQ(ToastText(), "Error | Travel Bag Full");
    ASSERT_EQ(PickUps(tree, "Wood").size(), 1u) << "the wood stays";
    user().userTravelBag->items.pop_back();
    Tap(pickUp);
    test->Frames(2);
    EXPECT_TRUE(PickUps(tree, "Wood").empty());
    EXPECT_EQ(BagCount(GatheringItemInventory::CommonRoot), 1);
}

// The row's key_index-th normal tree felled drops a chest with the key; the popup's claim frees
// the skip. A big tree's reward adds the row's entry for it; a big stump needs the row's leave.
TEST_F(ChoppingTripTest, TheKeyTreeAndBigTreesDropAChest) {
    ASSERT_NE(StartChopping(), nullptr);
    std::vector<TreeTile*> normal;
    for (TreeTile* tree : Trees()) {
        if (!tree->isBigTree) normal.push_back(tree);
    }
    ASSERT_GE(normal.size(), 3u);
    Fell(*normal[0]);
    Fell(*normal[1]);
    EXPECT_TRUE(PickUps(*normal[1], "Chest").empty());
    Clear(*normal[0]);
    EXPECT_TRUE(PickUps(*normal[0], "Chest").empty()) << "stumps do not count for the key";
    Fell(*normal[2]);
    ASSERT_EQ(PickUps(*normal[2], "Wood").size(), 1u);
    ASSERT_EQ(PickUps(*normal[2], "Chest").size(), 1u) << "the third tree";
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid);
    Tap(*PickUps(*normal[2], "Chest")[0]);
    test->Frames(2);
    EXPECT_TRUE(PickUps(*normal[2], "Chest").empty()) << "the chest opens and goes";
    ASSERT_TRUE(controller->rewardPopup->IsShow());
    test->Run(2.5);
    EXPECT_EQ(controller->rewardPopup->Shown("key"), 1);
    EXPECT_EQ(SkipState(), GatheringManager::kSkipPaid) << "nothing before the claim";
    Click("BtnClaim");
    EXPECT_EQ(SkipState(), GatheringManager::kSkipFree);
    EXPECT_EQ(controller->txtSkipAmount->text(), "1");

    // The first big tree takes the row's first big-tree entry (5 wood).
    TreeTile& big = FirstTree(true);
    Fell(big);
    ASSERT_EQ(PickUps(big, "Chest").size(), 1u);
    Tap(*PickUps(big, "Chest")[0]);
    test->Run(2.5);
    // The row's 5 after its own wood: the popup shows the later amount of a kind.
    EXPECT_EQ(controller->rewardPopup->Shown("wood"), 5);
    Click("BtnClaim");

    // Big stumps closed: the notice, nothing else.
    game->weapon.ChoppingBigRoot = false;
    ClearToast();
    const int stamina = user().UserStamina();
    game->ChopTheTreeStump(big);
    EXPECT_EQ(big.TreeStumpHealth, 6);
    EXPECT_EQ(user().UserStamina(), stamina);
    EXPECT_EQ(ToastText(), "Error | Upgrade Gathring tool to chopping the big tree");
    game->weapon.ChoppingBigRoot = true;
    game->ChopTheTreeStump(big);
    EXPECT_EQ(big.TreeStumpHealth, 5);
}

// A reply for a tree that has gone by then drops nothing; the server has counted it.
TEST_F(ChoppingTripTest, ARewardForAGoneTreeIsDropped) {
    ASSERT_NE(StartChopping(), nullptr);
    TreeTile& tree = FirstTree(false);
    engine::GameObject& object = tree.gameObject();
    while (tree.Health > 0)
        game->ChopTheTree(tree);
    engine::LogCapture lines;
    engine::DestroyImmediate(&object);
    test->Frames(3);
    EXPECT_EQ(lines.Count("reward: the tree is gone; nothing dropped"), 1);
    EXPECT_EQ(GatheringServer::Instance().treeCount, 1);
    for (const auto& other : Trees()) {
        EXPECT_TRUE(PickUps(*other, "Wood").empty());
    }
}

// The trees' hit animation spawns light energy; a tap flies it to the stamina counter, which
// pulses, and gives one stamina back.
TEST_F(ChoppingTripTest, LightEnergyFromAHitGivesStaminaBack) {
    ASSERT_NE(StartChopping(), nullptr);
    TreeTile& tree = FirstTree(false);
    game->ChopTheTree(tree);
    test->Run(0.3);
    ASSERT_EQ(PickUps(tree, "LightEnergy").size(), 1u);
    ASSERT_EQ(tree.items.size(), 1u);
    test->Run(1);
    const int stamina = user().UserStamina();
    Tap(*tree.items[0]);
    EXPECT_FALSE(tree.items[0]->GetComponent<engine::Collider>()->enabled());
    test->Run(0.5);
    EXPECT_EQ(user().UserStamina(), stamina) << "on arrival";
    test->Run(0.6);
    EXPECT_EQ(user().UserStamina(), stamina + 1);
    EXPECT_EQ(game->ClaimedStamina, 1);
    EXPECT_FALSE(tree.items[0]->activeSelf());
    EXPECT_TRUE(engine::Tweens::IsTweening(game->txtLE->transform())) << "the counter pulses";
}

// One chopping node played as a player would: the node tapped on the drawn route map, the game
// over it, a tree chopped down and its stump cleared by taps, the wood claimed into the bag, the
// game completed with its button, and the next node entered.
TEST_F(ChoppingTripTest, AChoppingNodeIsPlayedWithThePointer) {
    engine::Random::Shared().Seed(21);
    DrawWorld();
    auto& c = StartTrip();
    controller = &c;
    test->Frames(30);
    driver->Click(At(Node(0, 0)));
    ASSERT_EQ(c.curScene, kGatheringScene);
    test->Frames(30);
    game = GatheringMiniGame::Instance.get();
    ASSERT_NE(game, nullptr);
    auto* camera = engine::Camera::main();
    ASSERT_EQ(camera, game->cameraMobileControl->Cam.get());
    Save("chopping_game_over_route_map");

    auto screenOf = [&](engine::Vec3 world) {
        const engine::Vec3 s = camera->WorldToScreenPoint(world);
        return engine::Vec2{s.x, gametest::kPhoneScreen.y - s.y};
    };
    // The normal tree nearest the middle of the screen, by its crown.
    const engine::Vec2 middle = gametest::kPhoneScreen * 0.5f;
    auto crown = [&](TreeTile* t) { return screenOf(t->hitPosition->position()); };
    std::vector<TreeTile*> normal;
    for (TreeTile* t : Trees()) {
        if (!t->isBigTree) normal.push_back(t);
    }
    ASSERT_FALSE(normal.empty());
    std::sort(normal.begin(), normal.end(), [&](auto* a, auto* b) {
        return (crown(a) - middle).Length() < (crown(b) - middle).Length();
    });
    // Whose crown is not behind another tree's.
    auto tappable = std::find_if(normal.begin(), normal.end(), [&](TreeTile* t) {
        const engine::Vec2 p = crown(t);
        const auto hit =
            engine::ui::EventSystem::Current().Raycast({p.x, gametest::kPhoneScreen.y - p.y});
        return hit.gameObject == &t->gameObject();
    });
    ASSERT_NE(tappable, normal.end());
    TreeTile& tree = **tappable;
    const int stamina = user().UserStamina();
    driver->Click(crown(&tree));
    EXPECT_EQ(tree.Health, 2) << "the tap reached the tree";
    EXPECT_EQ(user().UserStamina(), stamina - 2);
    test->Frames(4);
    ASSERT_TRUE(game->hammerAnim->gameObject().activeSelf());
    gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("gathering"),
                        "chopping_game_hit");
    // The axe's grey head lands on the crown.
    const engine::Rgba8 head =
        renderer->ReadPixels().PixelBytesAt(int(crown(&tree).x), int(crown(&tree).y));
    EXPECT_TRUE(gametest::Near(head, {0x8d, 0x99, 0xa6, 255}, 40) ||
                gametest::Near(head, {0xb9, 0xc4, 0xcf, 255}, 40))
        << int(head.r) << "," << int(head.g) << "," << int(head.b);
    driver->Click(crown(&tree));
    driver->Click(crown(&tree));
    ASSERT_EQ(tree.Health, 0);
    test->Frames(30);
    ASSERT_EQ(PickUps(tree, "Wood").size(), 1u);
    Save("chopping_game_felled");

    // The stump, by taps on it, then the wood by a tap where it landed.
    const engine::Vec3 stump = tree.deadTree->transform().position() + engine::Vec3{0, 0.12f, 0};
    driver->Click(screenOf(stump));
    driver->Click(screenOf(stump));
    EXPECT_EQ(tree.TreeStumpHealth, 0);
    EXPECT_FALSE(tree.deadTree->activeSelf());
    test->Frames(40);
    auto woods = PickUps(tree, "Wood");
    ASSERT_EQ(woods.size(), 2u);
    const int wood = BagCount(GatheringItemInventory::CommonRoot);
    for (engine::GameObject* pickUp : woods) {
        driver->Click(screenOf(pickUp->transform().position()));
        test->Frames(2);
    }
    EXPECT_EQ(BagCount(GatheringItemInventory::CommonRoot), wood + 2) << "both into the bag";
    Save("chopping_game_claimed");

    Click("BtnCompleteGame");
    EXPECT_FALSE(c.InGame());
    test->Frames(3);
    EXPECT_EQ(GatheringMiniGame::Instance.get(), nullptr);
    EXPECT_NE(engine::Camera::main(), camera) << "the route map's camera again";
    EXPECT_EQ(c.notify->txtTitle->text(), "Axe upgraded");
    Click("BtnOk");
    test->Frames(30);
    driver->Click(At(Node(0, 1)));
    EXPECT_EQ(c.curScene, "Mining") << "the trip goes on";
}

}  // namespace
