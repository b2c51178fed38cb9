// What the route view draws: nodes, lines, orientations, bounds, the background, and the bounds
// the manager hands the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "RouteViewTestSupport.h"
#include "engine/base/Log.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/input/CameraMobileControl.h"

namespace Dravik::Tessel::route_view_test {
namespace {

constexpr float kEps = 1e-4f;

// The smallest route with one link, (0, 0) to (0, 1). The second node is a boss by default; pass
// another type for a route without one, which gets no background.
std::unique_ptr<RoutesMap> TwoNodes(Vec2 a, Vec2 b, MiniGameType second = MiniGameType::Boss) {
    RoutesMap::Nodes nodes;
    nodes.push_back(
        std::make_unique<RoutesNode>(MiniGameType::Mining, "Mining", RoutesPoint{0, 0}));
    nodes.back()->position = a;
    nodes.back()->outgoing = {{0, 1}};
    nodes.push_back(std::make_unique<RoutesNode>(second, std::string(MiniGameTypeName(second)),
                                                 RoutesPoint{0, 1}));
    nodes.back()->position = b;
    return std::make_unique<RoutesMap>("abc", "boss", std::move(nodes), std::vector<RoutesPoint>{});
}

// The seven lines are the four links leaving the start layer (1 + 2 + 1) and the three from layer
// 1 to the boss. Every link has its own line, even where two share a target.
TEST(RoutesMapView, ANodePerRouteNodeAndALinePerLink) {
    RouteViewScene scene;
    engine::LogCapture log;
    scene.Show(SmallRoute());
    ASSERT_EQ(scene.view->MapNodes.size(), 7u);
    EXPECT_EQ(scene.view->lineConnections.size(), 7u);
    EXPECT_EQ(log.Count("show map{"), 1);
    EXPECT_EQ(scene.view->firstParent->name(), "OuterMapParent");
    EXPECT_EQ(scene.view->mapParent->name(), "MapParentWithAScroll");
    // The nesting matters: the outer parent carries the map's offset from the camera, while the
    // inner one carries the rotation and holds the nodes.
    EXPECT_EQ(scene.view->mapParent->parent(), scene.view->firstParent.get());
    // Each node copies its blueprint's picture; the boss is half as large again.
    RouteMapNode& fishing = scene.Node(1, 0);
    EXPECT_EQ(fishing.Blueprint()->name, "Fishing");
    EXPECT_EQ(fishing.sr->sprite, scene.view->GetBlueprint(MiniGameType::Fishing)->sprite);
    EXPECT_EQ(fishing.initialScale, 1);
    RouteMapNode& boss = scene.Node(0, 2);
    EXPECT_EQ(boss.transform().localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    // initialScale has to match the enlarged size, not 1, so that code which scales the node
    // relative to it keeps the boss larger than the others.
    EXPECT_EQ(boss.initialScale, 1.5f);
    EXPECT_EQ(fishing.transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(scene.Node(2, 1).transform().localPosition(), (Vec3{3, 2.5f, 0}));
}

// From (0, 0) to (3, 4) is 5 units along (0.6, 0.8). Taking 0.5 off each end leaves 4 units, from
// (0.3, 0.4) to (2.7, 3.6).
TEST(RoutesMapView, LinesRunBetweenTheNodesHalfAUnitShortOfEach) {
    struct Case {
        const char* name;
        int count;
        int expectedPoints;
    };
    for (const Case& c : {Case{"ten by default", 10, 10}, Case{"fewer than two: two", 1, 2}}) {
        RouteViewScene scene;
        // Set before Show, because the lines are built there. A count of 1 is raised to 2, since a
        // line needs both its ends.
        scene.view->linePointsCount = c.count;
        scene.Show(TwoNodes({0, 0}, {3, 4}));
        ASSERT_EQ(scene.view->lineConnections.size(), 1u) << c.name;
        const LineConnection& line = scene.view->lineConnections[0];
        EXPECT_EQ(line.from.get(), &scene.Node(0, 0));
        EXPECT_EQ(line.to.get(), &scene.Node(0, 1));
        ASSERT_EQ(line.lr->positionCount(), c.expectedPoints) << c.name;
        EXPECT_FALSE(line.lr->useWorldSpace);
        const auto points = line.lr->WorldPoints();
        // The outer parent does not sit at the world origin, so its position is subtracted to
        // compare the points in the route's own coordinates.
        const Vec2 origin = scene.view->firstParent->transform().position().xy();
        const Vec2 first = points.front() - origin, last = points.back() - origin;
        EXPECT_NEAR(first.x, 0.3f, kEps) << c.name << ": 0.5 along (0.6, 0.8)";
        EXPECT_NEAR(first.y, 0.4f, kEps);
        EXPECT_NEAR(last.x, 2.7f, kEps);
        EXPECT_NEAR(last.y, 3.6f, kEps);
        // Only inner points are checked here. With ten points t is i / 9, so point 3 lies at x =
        // 0.3 + 2.4 / 3 = 1.1; a line of two points skips the loop.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const float t = float(i) / float(points.size() - 1);
            EXPECT_NEAR((points[i] - origin).x, 0.3f + 2.4f * t, kEps) << "evenly spaced";
        }
        // A dotted line repeats its texture (length / width) times: 4 / 0.22.
        EXPECT_NEAR(line.lr->textureScale.x, 4 / line.lr->widthMultiplier, 1e-3f);
    }
}

// Two nodes in one spot have no direction between them, and normalising a zero vector can divide 0
// by 0. The line must collapse to a single point instead of passing NaN to the renderer.
TEST(RoutesMapView, NodesAtOnePlaceGetALineOfNoLengthAndNoFault) {
    RouteViewScene scene;
    scene.Show(TwoNodes({1, 1}, {1, 1}));
    const auto points = scene.view->lineConnections.at(0).lr->WorldPoints();
    for (const Vec2& p : points) {
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
        EXPECT_EQ(p, points.front());
    }
}

TEST(RoutesMapView, EachOrientationTurnsTheMapAndKeepsTheNodesUpright) {
    using O = RoutesMapView::MapOrientation;
    struct Case {
        O orientation;
        float rotation;
        Vec2 outer;  // firstParent's world position: camera (0, 0), offset 2
    };
    // The sideways orientations scale the offset by the screen's aspect: 2 * 540 / 960 = 1.125
    // units, against the full 2 units when the route runs up or down.
    const float aspect = 540.f / 960.f;
    const Case cases[] = {
        {O::BottomToTop, 0, {0, 2}},
        {O::TopToBottom, 180, {0, -2}},
        {O::RightToLeft, 90, {-2 * aspect, 0}},
        {O::LeftToRight, -90, {2 * aspect, 0}},
    };
    for (const Case& c : cases) {
        RouteViewScene scene;
        // The orientation is read while the map is built, so it is set before Show; each case
        // takes a new scene.
        scene.view->orientation = c.orientation;
        scene.Show(SmallRoute());
        const Vec3 outer = scene.view->firstParent->transform().position();
        const int i = int(c.orientation);
        // The remainder folds whole turns away: an angle reported as 270 for an expected -90
        // differs by 360 and gives 0.
        EXPECT_NEAR(
            std::remainder(scene.view->mapParent->transform().eulerAngles().z - c.rotation, 360.f),
            0, kEps)
            << i;
        EXPECT_NEAR(outer.x, c.outer.x, kEps) << i;
        EXPECT_NEAR(outer.y, c.outer.y, kEps) << i;
        // Across the screen the boss (5 units up the route) ends level with the camera.
        if (c.rotation == 90 || c.rotation == -90) {
            EXPECT_NEAR(scene.Node(0, 2).transform().position().y, 0, kEps) << i;
        }
        // The nodes are children of the rotated parent, so upright pictures need a rotation of
        // their own that cancels it. The check is on the world angle for that reason.
        for (const auto& node : scene.view->MapNodes)
            EXPECT_NEAR(std::remainder(node->transform().eulerAngles().z, 360.f), 0, kEps)
                << i << ": pictures stay upright";
    }
}

TEST(RoutesMapView, TheBoundsSpanEveryDrawnObject) {
    RouteViewScene scene;
    scene.view->generateBackground = false;
    RoutesMap::Nodes nodes;
    const Vec2 places[] = {{-3, 0}, {3, 0}, {0, 20}};
    // Halving i as an integer puts the first two nodes on layer 0 and the third at (2, 1), which
    // is the point the link below names.
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(std::make_unique<RoutesNode>(MiniGameType::Chopping, "Chopping",
                                                     RoutesPoint{i, i / 2}));
        nodes.back()->position = places[i];
    }
    nodes[0]->outgoing = {{2, 1}};
    scene.Show(
        std::make_unique<RoutesMap>("abc", "boss", std::move(nodes), std::vector<RoutesPoint>{}));
    // This Rect is not a position and a size: width and height hold the far corner. The expected
    // width is therefore 3, the right-hand x, and not the span of 6. The corners are node centres,
    // without the size of the pictures.
    const engine::Rect bound = scene.view->getBound();
    const Vec3 o = scene.view->firstParent->transform().position();
    EXPECT_NEAR(bound.x - o.x, -3, kEps);
    EXPECT_NEAR(bound.y - o.y, 0, kEps);
    EXPECT_NEAR(bound.width - o.x, 3, kEps);
    EXPECT_NEAR(bound.height - o.y, 20, kEps);
}

TEST(RoutesMapView, TheDrawnBoundsReachTheCameraTwoFramesAfterABuildPadded) {
    RouteViewScene scene;
    // The padding is added to the corners in the order min x, min y, max x, max y, so negative
    // values in the first two and positive values in the last two widen the area.
    scene.manager->cameraPaddingBound = {-1, -2, 3, 4};
    auto* control = scene.world.cameraControl;
    const Vec2 before = control->boundaryMax;
    scene.Show(SmallRoute());
    const engine::Rect bound = scene.view->getBound();
    // The handover waits for a second frame. Code that reads the camera's limits straight after a
    // build still gets the previous ones, here those taken before Show.
    scene.test.Frame();
    EXPECT_EQ(control->boundaryMax, before) << "not after one frame";
    scene.test.Frame();
    EXPECT_EQ(control->boundaryMin, (Vec2{bound.x - 1, bound.y - 2}));
    EXPECT_EQ(control->boundaryMax, (Vec2{bound.width + 3, bound.height + 4}));
    // The limits for the camera's position are derived from the boundary; if the minimum passed
    // the maximum, there would be no valid range to clamp to.
    EXPECT_LE(control->CamPosMin.x, control->CamPosMax.x);
}

TEST(RoutesMapView, ANullRouteDrawsNothingAndKeepsNothingOfTheLastOne) {
    RouteViewScene scene;
    scene.Show(SmallRoute());
    // Three frames are more than the two a handover takes, so the limits read next belong to the
    // small route and not to the state before it.
    scene.test.Frames(3);
    const Vec2 boundaryMax = scene.world.cameraControl->boundaryMax;
    engine::LogCapture log;
    scene.manager->GenerateWithCustom2(nullptr, {});
    EXPECT_EQ(log.Count("Map was null in MapView.ShowMap()"), 1);
    EXPECT_TRUE(scene.view->MapNodes.empty());
    EXPECT_TRUE(scene.view->lineConnections.empty());
    // Again long enough for a handover. The old nodes and lines are gone, yet the camera keeps its
    // last limits, because an empty map has no extent to replace them with.
    scene.test.Frames(3);
    EXPECT_EQ(scene.world.cameraControl->boundaryMax, boundaryMax) << "nothing drawn to bound";
}

TEST(RoutesMapView, ANodeWithoutABlueprintKeepsTheTemplatesPicture) {
    RouteViewScene scene;
    scene.view->nodeBlueprints.clear();
    // The template's picture is read before the build, so the comparison is with the prefab
    // itself. A missing blueprint leaves the node with a null Blueprint() and must not stop the
    // build.
    const auto templatePicture =
        scene.view->nodePrefab->GetComponent<engine::SpriteRenderer>()->sprite;
    scene.Show(TwoNodes({0, 0}, {0, 3}, MiniGameType::Mining));
    EXPECT_EQ(scene.Node(0, 0).Blueprint(), nullptr);
    EXPECT_EQ(scene.Node(0, 0).sr->sprite, templatePicture);
    EXPECT_EQ(scene.view->GetBlueprint("mining"), nullptr) << "names match exactly";
}

TEST(RoutesMapView, TheBackgroundCoversTheRouteWhenItHasABoss) {
    RouteViewScene scene(true);
    scene.Show(SmallRoute());
    engine::GameObject* background = scene.view->mapParent->Find("Background");
    ASSERT_NE(background, nullptr);
    // The background is centred on the route: the boss is at y = 5 and the start layer at 0, so
    // the middle is 2.5. Its height is those 5 units plus yOffset at both ends; its width is the
    // fixed xSize.
    EXPECT_EQ(background->transform().localPosition(), (Vec3{0, 2.5f, 0}));
    auto* sprite = background->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->drawMode, engine::SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite->size, (Vec2{scene.view->xSize, 5 + 2 * scene.view->yOffset}));

    RouteViewScene plain;
    plain.Show(TwoNodes({0, 0}, {0, 3}, MiniGameType::Mining));
    EXPECT_EQ(plain.view->mapParent->Find("Background"), nullptr) << "no boss, no background";
}

TEST(RoutesMapView, DisableAndEnableSwitchTheMapAndItsCompanions) {
    RouteViewScene scene;
    auto& header = engine::GameObject::Create("TripHeader");
    // Objects in gameObjectOthers do not belong to the map's hierarchy; they are switched together
    // with it, which is why the header is created on its own and registered here.
    scene.view->gameObjectOthers.push_back(&header);
    scene.Show(SmallRoute());
    scene.view->DisableMap();
    EXPECT_FALSE(scene.view->firstParent->activeSelf());
    EXPECT_FALSE(header.activeSelf());
    // Hiding must not reset progress: the nodes stay in MapNodes and keep their states, so
    // enabling needs no rebuild.
    EXPECT_EQ(scene.Node(1, 0).state(), NodeStates::Attainable) << "states are untouched";
    scene.view->EnableMap();
    EXPECT_TRUE(scene.view->firstParent->activeInHierarchy());
    EXPECT_TRUE(header.activeSelf());
}

}  // namespace
}  // namespace Dravik::Tessel::route_view_test
