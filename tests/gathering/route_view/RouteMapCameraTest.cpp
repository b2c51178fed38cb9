// The route map's camera under real gestures over the drawn map: a drag pans and glides
// without selecting the node it began on, the wheel and a pinch zoom, and the view springs back
// inside the drawn route's bounds.
#include <gtest/gtest.h>

#include "RouteViewTestSupport.h"
#include "engine/base/Random.h"
#include "engine/input/TouchTestDriver.h"
#include "engine/ui/UiTestDriver.h"
#include "gathering/input/CameraMobileControl.h"

namespace Dravik::Tessel::route_view_test {
namespace {

// Drives the route map's camera with scripted touches and wheel turns over a generated route and
// checks where the view ends up. The fixture seeds the random generator and sets the padding
// before it generates the map, because the route and the camera's limits come from these. A
// listener counts the nodes that ask to be entered, so each gesture can also be shown to select
// nothing. The tests let game time run after a gesture, since gliding and springing back go on
// once the fingers are lifted.
struct CameraScene : RouteViewScene {
    CameraScene() : RouteViewScene(true), touch(test), driver(test) {
        engine::Random::Shared().Seed(5);
        manager->cameraPaddingBound = {-2, -2, 4, 4};
        manager->GenerateNewMap();
        test.Frames(4);
        control = world.cameraControl;
        // The event is static and the callback captures this scene, so the destructor has to
        // remove the listener. Otherwise a later scene's tap would call into a destroyed one.
        token = RoutesMapPlayerTracker::OnEnterMap.AddListener(
            [this](MiniGameType, RouteMapNode&) { ++entered; });
    }
    ~CameraScene() { RoutesMapPlayerTracker::OnEnterMap.RemoveListener(token); }

    Vec3 Position() const { return world.camera->transform().position(); }
    // The limits apply to the camera's own position, with a small tolerance because springing back
    // can end a rounding error away from the edge.
    bool InBounds() const {
        const Vec3 p = Position();
        return p.x >= control->CamPosMin.x - 1e-3f && p.x <= control->CamPosMax.x + 1e-3f &&
               p.y >= control->CamPosMin.y - 1e-3f && p.y <= control->CamPosMax.y + 1e-3f;
    }

    engine::TouchTestDriver touch;
    engine::ui::UiTestDriver driver;
    CameraMobileControl* control = nullptr;
    int entered = 0;
    int token = 0;
};

TEST(RouteMapCamera, TheDrawnRoutesBoundsHoldTheView) {
    CameraScene scene;
    const engine::Rect bound = scene.view->getBound();
    // getBound uses its rectangle as two corners: x and y are the lower corner, width and height
    // the upper one. The padding follows the same form, so -2 widens the lower side and 4 the
    // upper side.
    EXPECT_EQ(scene.control->boundaryMin, (Vec2{bound.x - 2, bound.y - 2}));
    EXPECT_EQ(scene.control->boundaryMax, (Vec2{bound.width + 4, bound.height + 4}));
    EXPECT_GT(bound.height - bound.y, 25) << "15 layers";
    EXPECT_TRUE(scene.InBounds());
}

TEST(RouteMapCamera, ADragPansAndGlidesAndSelectsNothing) {
    CameraScene scene;
    // One finger from `from`, `step` pixels a frame down the screen for `frames` frames, lifted.
    const auto drag = [&](Vec2 from, int frames, float step) {
        scene.touch.Down(1, from);
        scene.touch.Frame();
        Vec2 at = from;
        for (int i = 1; i <= frames; ++i) {
            // The position is worked out from the starting point each time, so after the last
            // frame the finger is exactly frames * step pixels away.
            at = {from.x, from.y + step * float(i)};
            scene.touch.Move(1, at);
            scene.touch.Frame();
        }
        scene.touch.Up(1, at);
        scene.touch.Frame();
    };
    // Forty frames of 3 pixels move the finger 120 pixels. The press begins on a node that could
    // be entered, so a drag wrongly taken for a tap would show up in the count.
    drag(scene.At(scene.Node(1, 0)), 40, 3);
    scene.test.Run(1.0);
    EXPECT_EQ(scene.entered, 0)
        << "a drag of over half a second begun on a start node selects nothing";
    EXPECT_TRUE(scene.InBounds()) << "below the route it springs back";

    const Vec3 before = scene.Position();
    drag({270, 200}, 30, 10);
    // Taken right at the release, so that the movement after it can be told apart from the drag.
    const float released = scene.Position().y;
    EXPECT_GT(released, before.y + 3) << "pulled down, the view climbs the route";
    scene.test.Run(1.0);
    EXPECT_GT(scene.Position().y, released + 0.5f) << "it glides on after the release";
    EXPECT_TRUE(scene.InBounds());
    EXPECT_EQ(scene.entered, 0);
    scene.Save("route_map_after_a_drag");
}

TEST(RouteMapCamera, TheWheelAndAPinchZoomWithinTheLimits) {
    CameraScene scene;
    const float size = scene.control->CamZoom();
    scene.driver.Scroll({270, 480}, {0, 1});
    scene.test.Frames(2);
    // Zoom is the size of the view: a larger value shows more of the map. One notch up multiplies
    // it once by the wheel step.
    EXPECT_NEAR(scene.control->CamZoom(), size * CameraMobileControl::kWheelZoomStep, 1e-3f);
    for (int i = 0; i < 40; ++i)
        scene.driver.Scroll({270, 480}, {0, -1});
    // Forty notches outward push well against the limit, and the extra second lets the view settle
    // on it.
    scene.test.Run(1.0);
    EXPECT_NEAR(scene.control->CamZoom(), RouteMapLook::kZoomMax, 1e-3f) << "no further out";

    // Two fingers spread apart zoom in.
    const float wide = scene.control->CamZoom();
    // The fingers start 100 pixels apart and each moves 20 * 5 pixels outward, which leaves them
    // 300 apart. An exact pinch would bring the view to a third of its size; the check asks only
    // for less than 0.6.
    scene.touch.Down(1, {220, 480});
    scene.touch.Down(2, {320, 480});
    scene.touch.Frame();
    for (int i = 1; i <= 20; ++i) {
        scene.touch.Move(1, {220 - 5.f * float(i), 480});
        scene.touch.Move(2, {320 + 5.f * float(i), 480});
        scene.touch.Frame();
    }
    scene.touch.Up(1, {120, 480});
    scene.touch.Up(2, {420, 480});
    scene.touch.Frame();
    scene.test.Run(1.0);
    EXPECT_LT(scene.control->CamZoom(), wide * 0.6f) << "spread to three times apart";
    EXPECT_GE(scene.control->CamZoom(), RouteMapLook::kZoomMin - 1e-3f);
    EXPECT_EQ(scene.entered, 0);
    EXPECT_TRUE(scene.InBounds());
    scene.Save("route_map_pinched");
}

TEST(RouteMapCamera, WhileAGameRunsTheMapIsOffAndTheCameraStill) {
    CameraScene scene;
    // The map and the camera control are switched off separately: the first keeps nodes from being
    // selected, the second keeps the drag from panning.
    scene.view->DisableMap();
    scene.control->EnableControl = false;
    const Vec3 before = scene.Position();
    scene.driver.Drag({270, 700}, {270, 300});
    scene.test.Run(0.5);
    // Compared without tolerance, since a camera that is switched off must not move at all, not
    // even by a rounding error.
    EXPECT_EQ(scene.Position(), before);
    EXPECT_EQ(scene.entered, 0);
}

}  // namespace
}  // namespace Dravik::Tessel::route_view_test
