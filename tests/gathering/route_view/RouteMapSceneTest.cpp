// The route-map scene as the app loads it, against the stand-in's configuration over loopback:
// it draws the trip's route, bounds its camera by it, and a tap with the mouse on a start node
// asks to enter it.
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSystem.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/RouteMapNode.h"
#include "gathering/route_view/RoutesMapPlayerTracker.h"
#include "gathering/route_view/RoutesMapView.h"
#include "gathering/trip/RouteMapFixture.h"
#include "support/Offscreen.h"

namespace {

using namespace Dravik::Tessel;

// Loads the route-map scene with its configuration served over loopback, then checks the drawn
// nodes, the camera's bounds and a mouse tap on a start node. The base fixture provides the
// engine, the renderer and the loading helpers, and this class detaches the renderer again when
// the test ends.
class RouteMapSceneTest : public routetest::RouteMapTest {
protected:
    void TearDown() override {
        // The world system was given a plain pointer to the fixture's renderer, so it is cleared
        // before the base class tears down.
        engine::WorldSystem::Current().SetRenderer(nullptr);
        routetest::RouteMapTest::TearDown();
    }
};

TEST_F(RouteMapSceneTest, ShowsTheStandInsRouteAndATapOnAStartNodeAsksToEnterIt) {
    Draw();
    engine::WorldSystem::Current().SetRenderer(renderer.get());
    auto& controller = LoadRouteMap();
    // The configuration arrives some frames after the scene has loaded, and there is no route to
    // inspect before that.
    ASSERT_TRUE(RunUntil([&] { return !controller.lstConfig.empty(); }));
    test->Frames(5);
    RoutesMapView* view = RoutesMapView::Instance.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->MapNodes.size(), controller.routesMapManager->CurrentMap()->nodes.size());
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The rectangle's height is its upper edge and not an extent, so the top padding is simply
    // added to it.
    const engine::Rect bound = view->getBound();
    EXPECT_EQ(controller.routesMapManager->cammeraControl->boundaryMax.y,
              bound.height + controller.routesMapManager->cameraPaddingBound.height);
    gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("gathering"), "route_map_scene");

    int entered = 0;
    // Begins as Boss, so that for a start node of another type the final comparison passes only if
    // the listener has run.
    MiniGameType type = MiniGameType::Boss;
    const int token = RoutesMapPlayerTracker::OnEnterMap.AddListener(
        [&](MiniGameType t, RouteMapNode&) { ++entered, type = t; });
    RouteMapNode* start = view->GetNode({0, 0});
    ASSERT_NE(start, nullptr);
    const engine::Vec3 s = camera->WorldToScreenPoint(start->transform().position());
    engine::ui::UiTestDriver pointer(*test);
    // The camera measures y from the bottom of the screen and the pointer from the top, so y is
    // turned over.
    pointer.Click({s.x, gametest::kPhoneScreen.y - s.y});
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(type, start->Node()->nodeType);
    // The listener holds references to locals of this test and must be gone before they are.
    RoutesMapPlayerTracker::OnEnterMap.RemoveListener(token);
}

}  // namespace
