// The drawn route map in each orientation and after a few completed nodes, saved as PNGs under
// $TESSEL_ARTIFACTS_DIR/gathering/ and checked by their pixels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RouteViewTestSupport.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/trip/GatheringManager.h"

namespace Dravik::Tessel::route_view_test {
namespace {

using Rows = GatheringManager::Rows;

// Draws the route map into an offscreen frame, saves pictures of it and checks pixels at the
// nodes' screen positions. One test lays the same seeded route out in all four orientations and
// looks for something other than this ground colour under the nodes. The other builds a fixed
// route from sheet rows, completes three nodes and compares how visited and locked nodes are
// drawn. Frames are read back only after game time has run, so that the animations have reached
// the state being checked.
constexpr engine::Rgba8 kGroundBytes{140, 184, 128, 255};  // kGround

// Only the checkpoint text varies. Names separated by a space become nodes side by side in one
// layer, so Mining Fishing gives (0,1) and (1,1) as the second row of the trip below.
std::shared_ptr<SheetConfigData> Row(const std::string& checkpoint) {
    return std::make_shared<SheetConfigData>(nlohmann::ordered_json{
        {"checkpoint", checkpoint},
        {"start_stamina", "5"},
        {"skip_stamina", "70"}}.get<SheetConfigData>());
}

// The brightness (0..765) of the drawn frame under a node's centre.
int Brightness(const engine::Image& frame, RouteViewScene& scene, RouteMapNode& node) {
    const Vec2 at = scene.At(node);
    const engine::Rgba8 p = frame.PixelBytesAt(int(at.x), int(at.y));
    return p.r + p.g + p.b;
}

// Guards the pixel reads: a point on the right or bottom edge is already outside the frame, so the
// comparison there is strict.
bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < gametest::kPhoneScreen.x && p.y < gametest::kPhoneScreen.y;
}

TEST(RouteMapPictures, EachOrientationOfARandomRoute) {
    using O = RoutesMapView::MapOrientation;
    const std::pair<O, const char*> orientations[] = {{O::BottomToTop, "bottom_to_top"},
                                                      {O::TopToBottom, "top_to_bottom"},
                                                      {O::RightToLeft, "right_to_left"},
                                                      {O::LeftToRight, "left_to_right"}};
    for (const auto& [orientation, name] : orientations) {
        RouteViewScene scene(true);
        // Seeded again for each orientation, so that all four pictures show the same route.
        engine::Random::Shared().Seed(17);
        // Set before the map is generated, because the nodes are placed while it is being drawn.
        scene.view->orientation = orientation;
        auto* control = scene.world.cameraControl;
        // The limit is raised first so that the zoom of 19 lies within it. The wide view is what
        // brings the whole upright route into one frame.
        control->CamZoomMax = 20;
        control->SetCamZoom(19);
        scene.manager->GenerateNewMap();
        scene.test.Run(1.5);
        scene.Save(std::string("route_map_") + name);

        ASSERT_EQ(scene.manager->config.layers.size(), 15u);
        RouteMapNode* boss = nullptr;
        int drawnOnScreen = 0;
        const engine::Image frame = scene.phone.renderer->ReadPixels();
        for (const auto& node : scene.view->MapNodes) {
            if (node->Node()->nodeType == MiniGameType::Boss) boss = node.get();
            const Vec2 at = scene.At(*node);
            if (!OnScreen(at)) continue;
            ++drawnOnScreen;
            // A pixel within 12 of the ground colour would mean that nothing was drawn over the
            // ground at this node.
            EXPECT_FALSE(gametest::Near(frame.PixelBytesAt(int(at.x), int(at.y)), kGroundBytes, 12))
                << name << ": a node is drawn at " << node->Node()->point.ToString();
        }
        // The route is much longer than it is wide. Upright it fits the tall phone screen,
        // sideways its ends run off, so only a lower bound is checked there.
        const bool upright = orientation == O::BottomToTop || orientation == O::TopToBottom;
        if (upright)
            EXPECT_EQ(drawnOnScreen, int(scene.view->MapNodes.size())) << name << ": all in view";
        else
            EXPECT_GT(drawnOnScreen, 20) << name << ": across the screen, most of it";
        ASSERT_NE(boss, nullptr);
        // Fifteen layers put the boss at y 14, and column 1 is the middle of three.
        EXPECT_EQ(boss->Node()->point, (RoutesPoint{1, 14})) << "the boss point of a grid 3 wide";
        EXPECT_NEAR(boss->transform().localPosition().x, 0, 1e-5f);
    }
}

TEST(RouteMapPictures, TheTripsRouteAfterThreeCompletedNodes) {
    RouteViewScene scene(true);
    const Rows rows = {Row("Chopping"), Row("Mining Fishing"), Row("TreasureChest"),
                       Row("Mystery Chopping Mining"), Row("Boss")};
    // Each row becomes one layer, so the five rows give y 0 to 4 with the boss on top.
    scene.manager->GenerateWithCustom(GatheringManager::BuildRouteFromRows(rows), rows);
    scene.test.Run(0.5);
    scene.Save("route_map_trip_start");

    // One node in each of the first three layers, from the bottom up, as a player would go.
    for (const RoutesPoint p : {RoutesPoint{0, 0}, RoutesPoint{1, 1}, RoutesPoint{0, 2}})
        scene.tracker->OnCompleteNode(scene.Node(p.x, p.y));
    // The first picture is taken 0.12 seconds in, while the swirl still plays. The second waits
    // another second, because the checks further down need it to be over.
    scene.test.Run(0.12);
    scene.Save("route_map_swirl");
    scene.test.Run(1.0);
    scene.Save("route_map_after_three_nodes");

    const engine::Image frame = scene.phone.renderer->ReadPixels();
    // Both nodes belong to layer 1. The trip went through (1,1), which leaves its neighbour (0,1)
    // locked and makes the two comparable in one frame.
    const int visited = Brightness(frame, scene, scene.Node(1, 1));
    const int locked = Brightness(frame, scene, scene.Node(0, 1));
    EXPECT_GT(visited, locked + 60) << "a visited node is drawn in full colour, a locked one grey";
    for (const auto& node : scene.view->MapNodes) {
        const bool wasVisited = node->state() == NodeStates::Visited;
        // Checked in both directions: each visited node shows its circle and no other node does.
        EXPECT_EQ(node->visitedCircle->gameObject().activeSelf(), wasVisited);
        EXPECT_FALSE(node->swirl->gameObject().activeSelf()) << "the swirl is over";
    }
    const auto& path = scene.manager->CurrentMap()->path;
    // The size is asserted first, because the loop below reads the last point of the path.
    ASSERT_EQ(path.size(), 3u);
    // The nodes the last one leads to pulse.
    for (const RoutesPoint& p : scene.manager->CurrentMap()->GetNode(path.back())->outgoing)
        EXPECT_EQ(scene.Node(p.x, p.y).state(), NodeStates::Attainable) << p.ToString();
}

}  // namespace
}  // namespace Dravik::Tessel::route_view_test
