// Points, nodes and the route map.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <unordered_set>

#include "gathering/route/Node.h"
#include "gathering/route/RoutesMap.h"

namespace {

using namespace Dravik::Tessel;

// Equal points must hash alike, or the unordered set at the end would keep both a and b. Swapped
// coordinates, as in c, are a different point.
TEST(RoutesPointTest, EqualityHashAndText) {
    const RoutesPoint a(2, 0), b(2, 0), c(0, 2);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == c);
    struct Case {
        int x, y, hash;
    };
    // The hash is x times 397, combined with y by exclusive or: for (1, 5), 397 ^ 5 = 392. A plain
    // sum would give 402.
    const Case cases[] = {{1, 0, 397}, {0, 5, 5}, {1, 5, 392}, {0, 0, 0}, {-1, 0, -397}};
    for (const auto& h : cases)
        EXPECT_EQ(RoutesPoint(h.x, h.y).GetHashCode(), h.hash) << h.x << "," << h.y;
    // Wraps as 32-bit arithmetic does.
    EXPECT_EQ(RoutesPoint(std::numeric_limits<int>::max(), 0).GetHashCode(), 2147483251);
    EXPECT_EQ(RoutesPoint(1, 3).ToString(), "(1, 3)");
    EXPECT_EQ(RoutesPoint(2, 0).ToString(), "(2, 0)");
    std::unordered_set<RoutesPoint> set{a, b, c};
    EXPECT_EQ(set.size(), 2u);
}

TEST(RoutesNodeTest, LinksSkipDuplicatesAndRemoveEveryCopy) {
    Node node(MiniGameType::Fishing, "Fishing", {0, 1});
    EXPECT_TRUE(node.HasNoConnections());
    // Adding the same point twice keeps one link, and the links stay in the order they were first
    // added.
    node.AddOutgoing({1, 2});
    node.AddOutgoing(RoutesPoint(1, 2));
    node.AddOutgoing({0, 2});
    EXPECT_EQ(node.outgoing, (std::vector<RoutesPoint>{{1, 2}, {0, 2}}));
    // Removing a link that is not there leaves the list alone.
    node.RemoveOutgoing({5, 5});
    EXPECT_EQ(node.outgoing.size(), 2u);
    // Assigned directly, past the add methods, so the list really holds a duplicate; one removal
    // must take out both copies.
    node.incoming = {{0, 0}, {0, 0}, {1, 0}};
    node.RemoveIncoming({0, 0});
    EXPECT_EQ(node.incoming, (std::vector<RoutesPoint>{{1, 0}}));
    // A node counts as unconnected when both lists are empty, so every remaining link is removed
    // first.
    node.RemoveIncoming({1, 0});
    node.RemoveOutgoing({1, 2});
    node.RemoveOutgoing({0, 2});
    EXPECT_TRUE(node.HasNoConnections());
}

// The height is given apart from the layer number, so the distance test can tell whether positions
// or layers are measured. The horizontal position is always 0.
std::unique_ptr<RoutesNode> At(MiniGameType type, int x, int y, float posY) {
    auto node =
        std::make_unique<RoutesNode>(type, std::string(MiniGameTypeName(type)), RoutesPoint(x, y));
    node->position = {0, posY};
    return node;
}

TEST(RoutesMapTest, BossDistanceAndLookups) {
    // The nodes are out of layer order on purpose. The distance is from the layer 0 node to the
    // boss, 6.5 - 0.5 = 6; the node at height 9 lies farther out but does not count.
    RoutesMap::Nodes nodes;
    nodes.push_back(At(MiniGameType::Mining, 0, 1, 2));
    nodes.push_back(At(MiniGameType::Chopping, 0, 0, 0.5f));
    nodes.push_back(At(MiniGameType::Boss, 0, 2, 6.5f));
    nodes.push_back(At(MiniGameType::Fishing, 0, 1, 9));
    // The nodes move into the map, so the checks compare with map.nodes; the local list no longer
    // owns them.
    RoutesMap map("abc", "boss", std::move(nodes), {});
    EXPECT_EQ(map.GetBossNode(), map.nodes[2].get());
    EXPECT_FLOAT_EQ(map.DistanceBetweenFirstAndLastLayers(), 6);
    EXPECT_EQ(map.GetNode({0, 1}), map.nodes[0].get()) << "the first of two equal points";
    EXPECT_EQ(map.GetNode({3, 3}), nullptr);
    EXPECT_EQ(map.ToJson(), "");

    // Without a boss the lookup gives null, and the distance is 0 instead of a read through that
    // null.
    RoutesMap::Nodes noBoss;
    noBoss.push_back(At(MiniGameType::Chopping, 0, 0, 0));
    RoutesMap withoutBoss("", "boss", std::move(noBoss), {});
    EXPECT_EQ(withoutBoss.GetBossNode(), nullptr);
    EXPECT_EQ(withoutBoss.DistanceBetweenFirstAndLastLayers(), 0);

    // The other end missing: a boss but no node on layer 0, which also makes the distance 0 and
    // not the boss's own height of 4.
    RoutesMap::Nodes noStart;
    noStart.push_back(At(MiniGameType::Boss, 0, 1, 4));
    RoutesMap withoutStart("", "boss", std::move(noStart), {});
    EXPECT_EQ(withoutStart.DistanceBetweenFirstAndLastLayers(), 0);
}

}  // namespace
