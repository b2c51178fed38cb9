/*
 * Checks an orthographic camera's conversions between screen, viewport and world, the rays it
 * casts, its visibility test and how the main camera is chosen. The tests rely on the scene's
 * camera starting with a size of 5, which is half the visible height, so a 200 px screen shows 10
 * units at 20 px per unit.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Ray.h"

namespace engine::world_test {
namespace {

// One row gives a camera setup and a pair of points that must convert into each other both ways.
// For the right edge row, (200, 150) is 100 and 50 px from the centre, or 5 and 2.5 units at 20 px
// each, and depth 5 from z -10 gives z -5.
struct CameraCase {
    const char* what;
    Vec3 cameraPosition;
    float cameraAngle;
    float size;
    // When set, one unit is one pixel counted from the bottom-left corner, whatever the camera's x
    // and y. Its z still counts: depth 10 from z -10 gives 0.
    bool matchScreenPixels;
    Vec3 screen;    // bottom-left origin; z: distance in front of the camera
    Vec3 expected;  // world point
};

// A 200 x 200 screen.
const CameraCase kCameraCases[] = {
    {"centre at depth 10", {0, 0, -10}, 0, 5, false, {100, 100, 10}, {0, 0, 0}},
    {"bottom-left corner", {0, 0, -10}, 0, 5, false, {0, 0, 0}, {-5, -5, -10}},
    {"right edge, above centre", {0, 0, -10}, 0, 5, false, {200, 150, 5}, {5, 2.5f, -5}},
    {"moved and zoomed in", {3, -2, -10}, 0, 2, false, {150, 100, 10}, {4, -2, 0}},
    {"turned a quarter: screen right is world up",
     {0, 0, -10},
     90,
     5,
     false,
     {150, 100, 10},
     {0, 2.5f, 0}},
    {"screen pixels ignore the position", {7, 7, -10}, 0, 5, true, {30, 40, 10}, {30, 40, 0}},
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraConversions, ScreenToWorldAndBack) {
    const CameraCase& c = GetParam();
    WorldScene scene(200, 200, false);
    scene.camera->transform().setPosition(c.cameraPosition);
    scene.camera->transform().setEulerAngles({0, 0, c.cameraAngle});
    scene.camera->orthographicSize = c.size;
    scene.camera->matchScreenPixels = c.matchScreenPixels;

    EXPECT_TRUE(VecNear(scene.camera->ScreenToWorldPoint(c.screen), c.expected)) << c.what;
    EXPECT_TRUE(VecNear(scene.camera->WorldToScreenPoint(c.expected), c.screen)) << c.what;
    // Viewport coordinates are the screen point divided by the screen size, with the depth left
    // unchanged. The computed value is then fed back, so the last check covers the round trip.
    Vec3 viewport = scene.camera->WorldToViewportPoint(c.expected);
    EXPECT_TRUE(VecNear(viewport, {c.screen.x / 200, c.screen.y / 200, c.screen.z})) << c.what;
    EXPECT_TRUE(VecNear(scene.camera->ViewportToWorldPoint(viewport), c.expected)) << c.what;
}

// Test names may hold only letters, digits and underscores, so the cases are named by index and
// the readable text goes into the failure message.
INSTANTIATE_TEST_SUITE_P(Table, CameraConversions, ::testing::ValuesIn(kCameraCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Camera, AspectAndScaleFollowTheScreen) {
    WorldScene scene(540, 960, false);
    EXPECT_FLOAT_EQ(scene.camera->aspect(), 540.f / 960.f);
    EXPECT_FLOAT_EQ(scene.camera->pixelsPerUnit(), 96);
    Rect view = scene.camera->ViewRect();
    EXPECT_NEAR(view.width, 10 * 540.f / 960.f, 1e-4);
    EXPECT_NEAR(view.height, 10, 1e-4);
    // The visible height stays at 10 units when the screen turns, so the scale follows the height
    // alone, 960 / 10 and then 540 / 10, and the width takes up the change in aspect.
    scene.world->SetScreenSize(Vec2{960, 540});
    EXPECT_FLOAT_EQ(scene.camera->aspect(), 960.f / 540.f);
    EXPECT_FLOAT_EQ(scene.camera->pixelsPerUnit(), 54);
}

TEST(Camera, RaysMeetTheGroundPlane) {
    WorldScene scene(200, 200, false);
    // 20 px right of the centre is 1 unit, so the ray starts at x 1. It starts at z -9.7, which is
    // why the ground at z 0 is 9.7 along it and the plane at z -20 is at -10.3.
    Ray ray = scene.camera->ScreenPointToRay({120, 100});
    EXPECT_TRUE(VecNear(ray.origin, {1, 0, -9.7f}));
    EXPECT_TRUE(VecNear(ray.direction, {0, 0, 1}));

    float enter = -1;
    Plane ground = Plane::FromNormalAndPoint({0, 0, -1}, {0, 0, 0});
    ASSERT_TRUE(ground.Raycast(ray, enter));
    EXPECT_NEAR(enter, 9.7f, 1e-4);
    EXPECT_TRUE(VecNear(ray.GetPoint(enter), {1, 0, 0}));

    // Behind the camera: a miss, but the signed distance still places the point.
    Plane behind = Plane::FromNormalAndPoint({0, 0, -1}, {0, 0, -20});
    EXPECT_FALSE(behind.Raycast(ray, enter));
    EXPECT_NEAR(enter, -10.3f, 1e-4);
    EXPECT_TRUE(VecNear(ray.GetPoint(enter), {1, 0, -20}));

    // The ray runs alongside this plane and never meets it, so there is no distance to report and
    // enter is set to 0 over the value left from the last call.
    Plane parallel = Plane::FromNormalAndPoint({1, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(parallel.Raycast(ray, enter));
    EXPECT_EQ(enter, 0);
}

TEST(Camera, VisibleRectangles) {
    WorldScene scene(200, 200, false);
    // The view now spans x 5 to 15 and y -5 to 5. The last rectangle has no corner inside that
    // area, so looking at corners alone would not find it.
    scene.camera->transform().setPosition({10, 0, -10});
    struct Case {
        Rect bounds;
        bool visible;
    } cases[] = {
        {{9, -1, 2, 2}, true},     // at the centre
        {{4, -1, 1.5f, 2}, true},  // crossing the left edge
        {{2, -1, 2, 2}, false},    // left of the view
        {{9, 5.5f, 2, 2}, false},  // above it
        {{0, -20, 40, 40}, true},  // around the whole view
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scene.camera->IsVisible(c.bounds), c.visible)
            << c.bounds.x << "," << c.bounds.y << " " << c.bounds.width << "x" << c.bounds.height;
    }
}

// The steps build on each other: a tagged camera wins, an untagged one serves when no active
// camera has the tag, and the result is null once none is enabled.
TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
    WorldScene scene(200, 200, false);
    GameObject& other = GameObject::Create("Other Camera");
    Camera& second = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), scene.camera);

    scene.camera->gameObject().tag.clear();
    EXPECT_EQ(Camera::main(), scene.camera) << "untagged: the first enabled";
    other.tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &second);
    other.SetActive(false);
    EXPECT_EQ(Camera::main(), scene.camera);
    scene.camera->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine::world_test
