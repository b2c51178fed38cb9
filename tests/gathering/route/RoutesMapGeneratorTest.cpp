// The random layered generator with a seeded shared generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "gathering/route/RoutesMapGenerator.h"

namespace {

using namespace Dravik::Tessel;

// Runs RoutesMapGenerator on small made-up configurations and checks the shape of the routes it
// returns. Config builds a grid with fixed node counts, and the tests seed the shared random
// generator before they generate, so that a run can be repeated. ExpectSoundRoute then walks the
// finished map and checks its links in both directions, while Dump turns a map into text for
// comparing two runs. Other tests read the generator's static paths list, which has to be looked
// at straight after the GetMap call that filled it, or call its path helpers directly.
GatheringRouteData Config(int layers, int columns, int starts, int preBoss) {
    GatheringRouteData config;
    config.numOfStartingNodes = {starts, starts};
    config.numOfPreBossNodes = {preBoss, preBoss};
    for (int i = 0; i < layers; ++i) {
        RouteCheckPointLayer layer;
        // The first layer has no layer below it, so its distance is zero and its nodes keep height
        // 0. Later layers draw a distance between 2 and 2.5.
        layer.distanceFromPreviousLayer = i == 0 ? FloatMinMax{0, 0} : FloatMinMax{2, 2.5f};
        layer.nodesApartDistance = 3;
        for (int c = 0; c < columns; ++c) {
            MiniGameData game;
            // Only the last layer holds Boss entries. With 5 layers, indexes 0 to 3 are Mining and
            // index 4 is Boss.
            game.nodeType = i == layers - 1 ? MiniGameType::Boss : MiniGameType::Mining;
            layer.miniGames.push_back(game);
        }
        config.layers.push_back(std::move(layer));
    }
    return config;
}

bool Has(const std::vector<RoutesPoint>& list, const RoutesPoint& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// What every generated route keeps to.
void ExpectSoundRoute(const RoutesMap& map, int width) {
    for (const auto& node : map.nodes) {
        // A node without links in either direction would be a leftover that no path uses, so it
        // must not stay in the map.
        EXPECT_FALSE(node->HasNoConnections()) << node->point.ToString();
        for (const auto& up : node->outgoing) {
            EXPECT_EQ(up.y, node->point.y + 1);
            const RoutesNode* upper = map.GetNode(up);
            ASSERT_NE(upper, nullptr) << up.ToString();
            // Each link is stored twice, as outgoing on the lower node and incoming on the upper
            // one. A change that removes one side only fails here.
            EXPECT_TRUE(Has(upper->incoming, node->point));
        }
        for (const auto& down : node->incoming) {
            EXPECT_EQ(down.y, node->point.y - 1);
            ASSERT_NE(map.GetNode(down), nullptr);
        }
        // Crossing diagonals never both stay.
        const RoutesNode* right = map.GetNode({node->point.x + 1, node->point.y});
        // Example: (0,2) leading to (1,3) while (1,2) leads to (0,3) would draw an X. Either
        // diagonal alone is allowed, and the last column has no right neighbour to compare with.
        if (right && node->point.x + 1 < width) {
            const RoutesPoint top(node->point.x, node->point.y + 1);
            const RoutesPoint topRight(node->point.x + 1, node->point.y + 1);
            EXPECT_FALSE(Has(node->outgoing, topRight) && Has(right->outgoing, top))
                << "crossing at " << node->point.ToString();
        }
    }
}

std::string Dump(const RoutesMap& map) {
    // Comparing the JSON text covers whatever the map serialises in one check, and ordered_json
    // keeps the keys in insertion order.
    return nlohmann::ordered_json(map).dump();
}

TEST(RoutesMapGeneratorTest, ASeedGivesTheSameSoundRouteEveryTime) {
    engine::LogCapture log;
    for (std::uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        auto config = Config(8, 3, 3, 3);
        // GetMap draws from the shared generator and moves it on, so it is seeded again before the
        // second call. Without that the two maps would start from different random states.
        engine::Random::Shared().Seed(seed);
        auto first = RoutesMapGenerator::GetMap(&config);
        engine::Random::Shared().Seed(seed);
        auto second = RoutesMapGenerator::GetMap(&config);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(Dump(*first), Dump(*second));
        ExpectSoundRoute(*first, 3);
        EXPECT_EQ(first->bossNodeName, "boss");
        EXPECT_EQ(first->configName, "");
        ASSERT_NE(first->GetBossNode(), nullptr);
        // Eight layers put the boss at y 7, and a grid 3 wide has the single middle column 1, so
        // no seed can move it.
        EXPECT_EQ(first->GetBossNode()->point, RoutesPoint(1, 7));
        // Layer-ordered, column-ordered.
        for (std::size_t i = 1; i < first->nodes.size(); ++i) {
            const auto& a = first->nodes[i - 1]->point;
            const auto& b = first->nodes[i]->point;
            // The comparison is strict, so two nodes on the same point fail as well.
            EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x));
        }
        // The start layer (distance 0) keeps its height; others jitter within a quarter.
        for (const auto& node : first->nodes) {
            if (node->point.y == 0) {
                EXPECT_EQ(node->position.y, 0);
            }
            // Columns are 3 apart and shifted left by half of the grid's 9 units, so columns 0, 1
            // and 2 centre on -4.5, -1.5 and 1.5. A quarter of the spacing is 0.75, and the small
            // extra allows for float rounding.
            const float column = 3.f * static_cast<float>(node->point.x) - 4.5f;
            EXPECT_LE(std::abs(node->position.x - column), 0.75f + 1e-4f);
        }
    }
}

TEST(RoutesMapGeneratorTest, OneColumnGivesAChain) {
    auto config = Config(5, 1, 1, 1);
    engine::Random::Shared().Seed(3);
    auto map = RoutesMapGenerator::GetMap(&config);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->nodes.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& node = *map->nodes[static_cast<std::size_t>(i)];
        EXPECT_EQ(node.point, RoutesPoint(0, i));
        // Each node leads only to the one directly above it, and the boss at y 4 leads nowhere.
        const auto next = i < 4 ? std::vector<RoutesPoint>{{0, i + 1}} : std::vector<RoutesPoint>{};
        EXPECT_EQ(node.outgoing, next);
        // One column 3 wide centres on -1.5, and a jitter of 0.75 either way gives -2.25 to -0.75.
        EXPECT_GE(node.position.x, -2.25f);
        EXPECT_LE(node.position.x, -0.75f);
    }
    EXPECT_EQ(map->nodes.back()->nodeType, MiniGameType::Boss);
}

TEST(RoutesMapGeneratorTest, AnEvenGridDrawsTheBossColumnAndUnreachableStartsStopAtTheCap) {
    std::set<int> bossColumns;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        auto config = Config(4, 4, 1, 4);
        engine::Random::Shared().Seed(seed);
        auto map = RoutesMapGenerator::GetMap(&config);
        ASSERT_TRUE(map);
        bossColumns.insert(map->GetBossNode()->point.x);
        ExpectSoundRoute(*map, 4);
    }
    // A grid 4 wide has two middle columns, 1 and 2. The set must equal both, so twenty seeds have
    // to produce each at least once and nothing else.
    EXPECT_EQ(bossColumns, (std::set<int>{1, 2}));

    // Nine distinct start columns, where one pre-boss path reaches three: every attempt is spent.
    engine::LogCapture log;
    // With three layers the single pre-boss node sits right above the starts. A step moves at most
    // one column sideways, so it reaches three starts at most, never nine, and generation ends at
    // 100 attempts.
    auto config = Config(3, 9, 9, 1);
    engine::Random::Shared().Seed(5);
    auto map = RoutesMapGenerator::GetMap(&config);
    ASSERT_TRUE(map);
    EXPECT_EQ(log.Count("Attempts to generate paths: 100"), 1);
    EXPECT_EQ(RoutesMapGenerator::paths.size(), 100u);
}

TEST(RoutesMapGeneratorTest, RefusesConfigurationsItCannotRoute) {
    struct Case {
        const char* name;
        std::optional<GatheringRouteData> config;
        const char* warning;
    };
    auto shortLayer = Config(5, 3, 3, 3);
    // Layer 2 keeps 2 of its 3 entries while the node counts still ask for a grid 3 wide.
    shortLayer.layers[2].miniGames.pop_back();
    // The width follows the node counts and not the entries: each layer has three entries here,
    // yet the grid is 0 columns wide.
    auto noColumns = Config(4, 3, 0, 0);
    const Case cases[] = {
        {"missing", std::nullopt, "Config was null in MapGenerator.Generate()"},
        {"two layers", Config(2, 3, 3, 3), "fewer than 3"},
        {"short layer", shortLayer, "layer 2 has 2 entries for a grid 3 wide"},
        {"no columns", noColumns, "0 columns wide"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps one case's warning out of the next one's count.
        engine::LogCapture log;
        auto map = RoutesMapGenerator::GetMap(c.config ? &*c.config : nullptr);
        EXPECT_EQ(map, nullptr) << c.name;
        EXPECT_EQ(log.Count(c.warning), 1) << c.name;
    }
}

TEST(RoutesMapGeneratorTest, PathsWalkOneLayerAtATimeWithinTheGrid) {
    engine::Random::Shared().Seed(11);
    for (int i = 0; i < 50; ++i) {
        // The path starts in the last column, where a step to the right would leave the grid.
        // Fifty draws from one seeded stream give the edges many chances to be hit.
        auto path = RoutesMapGenerator::Path({2, 6}, 0, 3);
        // Both ends are included: layers 6 down to 0 make seven points.
        ASSERT_EQ(path.size(), 7u);
        for (std::size_t k = 1; k < path.size(); ++k) {
            EXPECT_EQ(path[k].y, path[k - 1].y - 1);
            EXPECT_LE(std::abs(path[k].x - path[k - 1].x), 1);
            EXPECT_GE(path[k].x, 0);
            EXPECT_LT(path[k].x, 3);
        }
    }
    engine::LogCapture log;
    EXPECT_TRUE(RoutesMapGenerator::Path({1, 0}, 0, 3).empty());
    EXPECT_EQ(log.Count("Points are on same layers, return"), 1);
    // What counts is where the paths end. These two share their first point but end in columns 0
    // and 1, which makes two; the next pair begins apart and ends on the same point, which makes
    // one.
    EXPECT_TRUE(RoutesMapGenerator::PathsLeadToAtLeastNDifferentPoints(
        {{{0, 1}, {0, 0}}, {{0, 1}, {1, 0}}}, 2));
    EXPECT_FALSE(RoutesMapGenerator::PathsLeadToAtLeastNDifferentPoints(
        {{{0, 1}, {0, 0}}, {{1, 1}, {0, 0}}}, 2));
}

}  // namespace
