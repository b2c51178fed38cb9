// The fixed-layout builders of the trip controller, the route map manager's builds and fee
// table, and the current row of the node being played.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/trip/GatheringManager.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;
using T = MiniGameType;
using Points = std::vector<RoutesPoint>;

// Builds a row through JSON, so it passes the same conversion as sheet data. The cells are
// strings, numbers included, and the fee arguments have defaults because the layout tests do not
// look at them.
std::shared_ptr<SheetConfigData> Row(const std::string& checkpoint, const std::string& start = "5",
                                     const std::string& skip = "70") {
    return std::make_shared<SheetConfigData>(ordered_json{
        {"checkpoint", checkpoint},
        {"start_stamina", start},
        {"skip_stamina", skip}}.get<SheetConfigData>());
}

// When one of two neighbouring rows has a single type, each node of the first links to each node
// of the second. When both have several, column k links to column k.
TEST(FixedLayoutTest, EitherOneTypeRowLinksEverythingElseColumnToColumn) {
    auto map =
        GatheringManager::BuildRouteFromRows({Row("Chopping"), Row("Mining Fishing"), Row("Boss")});
    // Types in a row are split at spaces, one node each: 1 + 2 + 1. Points are {column, layer}.
    ASSERT_EQ(map->nodes.size(), 4u);
    EXPECT_EQ(map->configName, "abc");
    EXPECT_EQ(map->bossNodeName, "boss");
    EXPECT_TRUE(map->path.empty());
    EXPECT_EQ(map->GetNode({0, 0})->outgoing, (Points{{0, 1}, {1, 1}}));
    EXPECT_EQ(map->GetNode({0, 1})->outgoing, (Points{{0, 2}}));
    EXPECT_EQ(map->GetNode({1, 1})->outgoing, (Points{{0, 2}}));
    EXPECT_TRUE(map->GetNode({0, 2})->outgoing.empty());
    EXPECT_EQ(map->GetNode({1, 1})->blueprintName, "Fishing");
    // This builder fills outgoing links and leaves incoming empty, so code walking such a map
    // backwards finds nothing.
    for (const auto& node : map->nodes)
        EXPECT_TRUE(node->incoming.empty());

    // Three types against two: columns 0 and 1 find a partner, while column 2 has none below and
    // gets no link.
    map = GatheringManager::BuildRouteFromRows(
        {Row("Mining Fishing Chopping"), Row("Fishing Mining")});
    EXPECT_EQ(map->GetNode({0, 0})->outgoing, (Points{{0, 1}}));
    EXPECT_EQ(map->GetNode({1, 0})->outgoing, (Points{{1, 1}}));
    EXPECT_TRUE(map->GetNode({2, 0})->outgoing.empty()) << "the trip ends after column 2";

    map = GatheringManager::BuildRouteFromRows(
        {Row("Boss"), Row("Boss"), Row("Boss"),
         Row("Chopping Mining Fishing Mystery TreasureChest")});
    // Columns spread outwards from the centre in turn, left before right, in steps of 2. The
    // height is 2 per layer, so layer 3 lies at 6.
    const float xs[] = {0, -2, 2, -4, 4};
    for (int k = 0; k < 5; ++k) {
        const auto* node = map->GetNode({k, 3});
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->position, (engine::Vec2{xs[k], 6}));
    }
    EXPECT_EQ(map->GetNode({0, 3})->nodeType, T::Chopping);
    EXPECT_EQ(map->GetNode({4, 3})->nodeType, T::TreasureChest);
}

TEST(FixedLayoutTest, ColumnListsBecomePoints) {
    // The columns are turned into points on the layer after the given one, 4 + 1 = 5, in the order
    // listed.
    EXPECT_EQ(GatheringManager::outGoingToPoints({2, 0}, 4), (Points{{2, 5}, {0, 5}}));
    // Looks for links into column 1 of layer 4: entry 0 has one, entry 1 has none and entry 2
    // names it twice. The points lie on layer 3, and the double link stays double. Column 3 is
    // named by no entry.
    std::vector<MiniGameData> previous(3);
    previous[0].outGoing = {1};
    previous[1].outGoing = {0, 2};
    previous[2].outGoing = {1, 1};
    EXPECT_EQ(GatheringManager::preToPoints(previous, 4, 1), (Points{{0, 3}, {2, 3}, {2, 3}}));
    EXPECT_TRUE(GatheringManager::preToPoints(previous, 4, 3).empty());
}

// A route manager and a trip controller joined by hand in a bare engine, so builds can be driven
// with texts, rows and nodes and no trip has to run.
class RouteSceneTest : public ::testing::Test {
protected:
    RouteSceneTest() {
        auto& routesObject = engine::GameObject::Create("RoutesMapManager");
        routes = &routesObject.AddComponent<RoutesMapManager>();
        // Inactive: it does not fetch; the tests hand it texts and nodes.
        auto& controllerObject = engine::GameObject::Create("GatheringManager");
        // Switched off before the component is added; done afterwards, the component would already
        // have been active once.
        controllerObject.SetActive(false);
        controller = &controllerObject.AddComponent<GatheringManager>();
        controller->routesMapManager = routes;
    }

    // First member, so the engine is there before the constructor body creates the two objects.
    engine::TestEngine test;
    RoutesMapManager* routes = nullptr;
    GatheringManager* controller = nullptr;
};

TEST_F(RouteSceneTest, TheLayeredTextBuildsItsOwnLinks) {
    engine::LogCapture log;
    // Each config element is a layer, and its miniGames are the columns. Members left out, such as
    // SkipLE in the second layer, take the record's defaults.
    controller->InitDataServer(R"({"config": [
        {"miniGames": [{"nodeType": 0, "SkipLE": 100, "startGameStaminaFee": 10, "outGoing": [0, 1]}]},
        {"miniGames": [{"nodeType": 1, "outGoing": [0]}, {"nodeType": 2, "outGoing": [0]}]},
        {"miniGames": [{"nodeType": 5}]}]})");
    auto* map = routes->CurrentMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->nodes.size(), 4u);
    EXPECT_EQ(map->GetNode({1, 1})->position, (engine::Vec2{-2, 2}));
    // Unlike the fixed layout, this build also fills incoming links: both nodes of layer 1 lead to
    // column 0 of layer 2.
    EXPECT_EQ(map->GetNode({0, 2})->incoming, (Points{{0, 1}, {1, 1}}));
    EXPECT_EQ(map->GetNode({0, 0})->outgoing, (Points{{0, 1}, {1, 1}}));
    ASSERT_EQ(routes->config.layers.size(), 3u);
    EXPECT_EQ(routes->GetMiniGameData({0, 0})->SkipLE, 100);
    EXPECT_EQ(routes->GetMiniGameData({1, 1})->SkipLE, 50) << "the record's default";
    EXPECT_EQ(routes->config.layers[1].distanceFromPreviousLayer.min, 2);
    EXPECT_EQ(log.Count("lstConfig: 3  node: 4"), 1);

    // The text is rejected before the current map is replaced, so pointers into that map stay
    // usable.
    controller->InitDataServer("not json");
    EXPECT_EQ(log.Count("InitDataServer: the text is not a JSON object"), 1);
    EXPECT_EQ(routes->CurrentMap(), map) << "a bad text changes nothing";
}

TEST_F(RouteSceneTest, TheTripBuildGivesTheFeeTableAndPaddedCameraBoundsTwoFramesLater) {
    // Empty until the callback runs, which lets the test tell "not called yet" from bounds that
    // happen to be zero.
    std::optional<std::pair<engine::Vec2, engine::Vec2>> bounds;
    RoutesMap* shown = nullptr;
    routes->showMap = [&](RoutesMap* map) { shown = map; };
    routes->viewBound = [] { return engine::Rect{-4, 0, 4, 8}; };
    routes->setCameraBounds = [&](engine::Vec2 min, engine::Vec2 max) { bounds = {min, max}; };
    // The padding is added to the view's edges: minimum (-4 - 1, 0 - 2) = (-5, -2), maximum (4 +
    // 3, 8 + 4) = (7, 12).
    routes->cameraPaddingBound = {-1, -2, 3, 4};

    const GatheringManager::Rows rows = {Row("Chopping", "0", "50"),
                                         Row("Chopping Fishing", "12", "34")};
    // The map and the rows must come from the same list, since fees are looked up by the node's
    // column and layer.
    routes->GenerateWithCustom(GatheringManager::BuildRouteFromRows(rows), rows);
    EXPECT_EQ(shown, routes->CurrentMap());
    ASSERT_EQ(routes->config.layers.size(), 2u);
    EXPECT_EQ(routes->config.numOfStartingNodes.max, 1);
    // The first layer has no layer before it, so its distance is 0.
    EXPECT_EQ(routes->config.layers[0].distanceFromPreviousLayer.max, 0);
    EXPECT_EQ(routes->config.layers[1].distanceFromPreviousLayer.min, 2);
    EXPECT_EQ(routes->config.layers[1].distanceFromPreviousLayer.max, 2.5f);
    EXPECT_EQ(routes->config.layers[1].nodesApartDistance, 3);
    const auto* chopping = routes->GetMiniGameData({0, 1});
    const auto* fishing = routes->GetMiniGameData({1, 1});
    ASSERT_TRUE(chopping && fishing);
    EXPECT_EQ(chopping->nodeType, T::Chopping);
    EXPECT_EQ(fishing->nodeType, T::Fishing);
    // The second row's cells "12" and "34" arrive as numbers, and the row's values apply to its
    // second column too.
    EXPECT_EQ(fishing->startGameStaminaFee, 12);
    EXPECT_EQ(fishing->SkipLE, 34);
    // Points outside the table, a column too far or a negative layer, give null instead of reading
    // past the lists.
    EXPECT_EQ(routes->GetMiniGameData({2, 1}), nullptr);
    EXPECT_EQ(routes->GetMiniGameData({0, -1}), nullptr);

    // The map is shown at once, but the camera bounds come at the end of the second frame. Code
    // that needs them cannot rely on them right after the build.
    test.Frame();
    EXPECT_FALSE(bounds) << "not at the first end of frame";
    test.Frame();
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->first, (engine::Vec2{-5, -2}));
    EXPECT_EQ(bounds->second, (engine::Vec2{7, 12}));
}

TEST_F(RouteSceneTest, TheRandomBuilds) {
    // A fixed seed makes the random build repeatable; the checks below concern values and places
    // the build has to keep.
    engine::Random::Shared().Seed(17);
    routes->GenerateNewMap();
    ASSERT_EQ(routes->config.layers.size(), 15u);
    EXPECT_EQ(routes->config.layers[0].miniGames[2].startGameStaminaFee, 100);
    EXPECT_EQ(routes->config.layers[1].miniGames[0].startGameStaminaFee, 0);
    EXPECT_EQ(routes->config.layers[13].miniGames[1].SkipLE, 180);
    EXPECT_EQ(routes->config.layers[14].miniGames[0].nodeType, T::Boss);
    EXPECT_EQ(routes->config.layers[14].miniGames[0].SkipLE, 50);
    ASSERT_NE(routes->CurrentMap(), nullptr);
    const auto* boss = routes->CurrentMap()->GetBossNode();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->point, RoutesPoint(1, 14));
    EXPECT_EQ(boss->position.x, 0);
    // Counts the nodes on layer 14, the last of 15, to make sure the boss stands there alone.
    int bossNodes = 0;
    for (const auto& node : routes->CurrentMap()->nodes)
        bossNodes += node->point.y == 14;
    EXPECT_EQ(bossNodes, 1);

    // Each row has a single type, so there is one node per layer and the nodes list follows the
    // order of the rows.
    routes->GenerateView({Row("Chopping"), Row("Mining"), Row("Fishing"), Row("Boss")});
    ASSERT_NE(routes->CurrentMap(), nullptr);
    ASSERT_EQ(routes->CurrentMap()->nodes.size(), 4u) << "one column: a chain";
    EXPECT_EQ(routes->CurrentMap()->nodes[2]->nodeType, T::Fishing);
}

TEST_F(RouteSceneTest, SavingLogsOnlyWithARoute) {
    // The capture counts over the whole test, so the expected numbers add up: 0 without a route, 1
    // after saving one, 2 after the scene object goes.
    engine::LogCapture log;
    routes->SaveMap();
    EXPECT_EQ(log.Count("TODO save map"), 0);
    routes->GenerateWithCustom(GatheringManager::BuildRouteFromRows({Row("Boss")}), {Row("Boss")});
    routes->SaveMap();
    EXPECT_EQ(log.Count("TODO save map"), 1);
    engine::Destroy(&routes->gameObject());
    // Destroy takes effect as the engine runs on, so a frame is needed before the save on teardown
    // can be counted.
    test.Frame();
    EXPECT_EQ(log.Count("TODO save map"), 2) << "the scene going saves it too";
}

TEST_F(RouteSceneTest, TheCurrentRowIsCutToTheNodesColumn) {
    engine::LogCapture log;
    EXPECT_EQ(controller->getCurrentMapConfigData(), nullptr) << "no rows";
    EXPECT_EQ(controller->getCurrentCheckpointIndex(), 0);

    // A row with several types keeps one value per column in a cell, joined by '#'. The countdown
    // list is one short on purpose, to reach the empty cell in column 2.
    auto several = Row("Chopping Fishing Mining", "7");
    several->action_stamina = "1#2#3";
    several->time_countdown = "60#45";
    controller->lstConfig = {Row("Mining"), several};
    // The map owns the nodes that routeMapNode points to, so it has to live as long as the node is
    // in use.
    auto map = GatheringManager::BuildRouteFromRows(controller->lstConfig);
    EXPECT_EQ(controller->getCurrentMapConfigData(), nullptr) << "no node";

    controller->routeMapNode = map->GetNode({0, 0});
    // A row of one type needs no cutting, so the very same shared row is returned; changing it
    // would change the list.
    EXPECT_EQ(controller->getCurrentMapConfigData(), controller->lstConfig[0]) << "the row itself";

    // Column 1 of layer 1 takes the second entry of each list, "2" and "45". The start stamina "7"
    // is no list and is carried over whole.
    controller->routeMapNode = map->GetNode({1, 1});
    EXPECT_EQ(controller->getCurrentCheckpointIndex(), 1);
    auto copy = controller->getCurrentMapConfigData();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, several);
    EXPECT_EQ(copy->action_stamina, "2");
    EXPECT_EQ(copy->time_countdown, "45");
    EXPECT_EQ(copy->start_stamina, "7");
    EXPECT_TRUE(copy->isMultipleGame);
    EXPECT_EQ(log.Count("action_stamina 3  1  2"), 1);
    EXPECT_EQ(log.Count("return from multiple config"), 1);
    // Writes to the copy to prove that it shares no cell with the row in lstConfig, which later
    // nodes are cut from.
    copy->action_stamina = "99";
    EXPECT_EQ(several->action_stamina, "1#2#3") << "the copy is its own";

    controller->routeMapNode = map->GetNode({2, 1});
    copy = controller->getCurrentMapConfigData();
    EXPECT_EQ(copy->action_stamina, "3");
    EXPECT_EQ(copy->time_countdown, "") << "a short list gives an empty cell";
    EXPECT_EQ(log.Count("time_countdown has no entry for column 2"), 1);

    // Layer 5 with two rows: the row lookup gives null and the checkpoint index falls back to 0,
    // so an index of 0 alone does not prove that the node is on the first row.
    RoutesNode beyond(T::Boss, "Boss", {0, 5});
    controller->routeMapNode = &beyond;
    EXPECT_EQ(controller->getCurrentMapConfigData(), nullptr) << "a layer past the rows";
    EXPECT_EQ(controller->getCurrentCheckpointIndex(), 0);
}

}  // namespace
