/*
 * Plays touches, mouse events and frames of fixed length through the input handler into the camera
 * control, then checks where the camera ends up and how much it shows. The handler turns raw input
 * into drag, pinch and click events; the control listens to them and pans or zooms inside bounds
 * worked out from a boundary rectangle and the size of the view. Start adds the listeners and the
 * bounds follow a frame later, so a scene needs two frames before it is used. Finger positions are
 * written from the bottom left and flipped for the touch events, which count from the top left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GestureTestSupport.h"
#include "engine/base/Log.h"
#include "engine/input/InputService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/WorldSystem.h"
#include "gathering/input/CameraMobileControl.h"

namespace Dravik::Tessel::input_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// A fixed step makes speeds and spring-back exact enough to check; several expected values below
// are worked out from it.
constexpr double kFrame = 1.0 / 60.0;
// A 540 x 960 screen at orthographic size 5 shows 5.625 x 10 world units: 96 pixels a unit.
constexpr float kPixelsPerUnit = 96;

struct CameraScene : InputScene {
    // The default rectangle is large enough that its edges stay out of the way in tests about
    // something else. The control's fields are filled before the first frame, because that is when
    // it starts and attaches to the handler.
    explicit CameraScene(Vec2 boundaryMin = {-50, -50}, Vec2 boundaryMax = {50, 50}) {
        engine::WorldSystem::Current().SetScreenSize(Vec2{float(kWidth), float(kHeight)});
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        // Ten units in front of the z = 0 plane and facing it, so rays through the screen reach
        // the plane.
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        input = &engine::GameObject::Create("Input").AddComponent<MobileInputHandler>();
        control = &cameraObject.AddComponent<CameraMobileControl>();
        control->Cam = camera;
        control->touchInputController = input;
        control->boundaryMin = boundaryMin;
        control->boundaryMax = boundaryMax;
        test.Frames(2);  // starts, then computes its boundaries a frame later
    }

    Vec3 Position() const { return camera->transform().position(); }
    // Top-left screen point of a bottom-left one.
    static Vec2 TL(Vec2 p) { return {p.x, float(kHeight) - p.y}; }

    // One finger from `from` to `to` (bottom-left pixels) in `frames` even moves; then it rests
    // for `restFrames` and lifts (the drag stops the frame after the lift).
    void Drag(Vec2 from, Vec2 to, int frames, int restFrames = 10) {
        touch.Down(1, TL(from));
        // The press gets a frame of its own, so the handler knows where the finger went down
        // before it moves.
        test.Frame(kFrame);
        for (int i = 1; i <= frames; ++i) {
            touch.Move(1, TL(Vec2::Lerp(from, to, float(i) / float(frames))));
            test.Frame(kFrame);
        }
        // Resting lets the measured speed die away, so the lift ends a plain drag. With restFrames
        // at 0 the finger is lifted at full speed, and the camera glides on.
        for (int i = 0; i < restFrames; ++i)
            test.Frame(kFrame);
        touch.Up(1, TL(to));
        test.Frame(kFrame);
        test.Frame(kFrame);
    }

    engine::Camera* camera = nullptr;
    MobileInputHandler* input = nullptr;
    CameraMobileControl* control = nullptr;
};

TEST(CameraMobileControl, BoundariesKeepTheViewInsideTheRectangle) {
    struct Case {
        const char* name;
        float size;
        Vec2 boundaryMin, boundaryMax;
        Vec2 expectedMin, expectedMax;
    };
    // The view at size 5 is 5 units high and 5 x 540 / 960 = 2.8125 wide on each side of its
    // centre, so a rectangle to 20 lets the camera go to 15 and 17.1875. From -2 to 4 on x only
    // 0.8125 to 1.1875 would remain, less than a unit, and the bounds become the middle, 1, plus
    // and minus 0.5.
    const std::vector<Case> cases = {
        {"wide boundary", 5, {-20, -20}, {20, 20}, {-17.1875f, -15}, {17.1875f, 15}},
        {"narrower than the view on x: its middle +- 0.5",
         5,
         {-2, -20},
         {4, 20},
         {0.5f, -15},
         {1.5f, 15}},
        {"a smaller view may move farther",
         2,
         {-20, -20},
         {20, 20},
         {-18.875f, -18},
         {18.875f, 18}},
        {"nothing set yet: the origin +- 0.5", 5, {0, 0}, {0, 0}, {-0.5f, -0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        CameraScene scene(c.boundaryMin, c.boundaryMax);
        scene.control->SetCamZoom(c.size);  // recomputes
        EXPECT_NEAR(scene.control->CamPosMin.x, c.expectedMin.x, 1e-4f) << c.name;
        EXPECT_NEAR(scene.control->CamPosMin.y, c.expectedMin.y, 1e-4f) << c.name;
        EXPECT_NEAR(scene.control->CamPosMax.x, c.expectedMax.x, 1e-4f) << c.name;
        EXPECT_NEAR(scene.control->CamPosMax.y, c.expectedMax.y, 1e-4f) << c.name;
    }
}

TEST(CameraMobileControl, StartAddsItsListenersAndComputesTheBoundsAFrameLater) {
    // Built by hand rather than with CameraScene, which has already run both frames by the time
    // its constructor ends.
    InputScene scene;
    engine::WorldSystem::Current().SetScreenSize(Vec2{float(kWidth), float(kHeight)});
    engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& input = engine::GameObject::Create("Input").AddComponent<MobileInputHandler>();
    auto& control = cameraObject.AddComponent<CameraMobileControl>();
    control.Cam = &camera;
    control.touchInputController = &input;
    control.boundaryMin = {-20, -20};
    control.boundaryMax = {20, 20};
    scene.test.Frame(kFrame);
    EXPECT_TRUE(control.isStarted());
    EXPECT_EQ(input.OnInputClick.listenerCount(), 1);
    EXPECT_EQ(input.OnPinchStop.listenerCount(), 1);
    EXPECT_EQ(input.OnPinchUpdate.listenerCount(), 0) << "the camera does not hear it";
    EXPECT_EQ(input.OnLongTapProgress.listenerCount(), 0);
    EXPECT_EQ(control.CamPosMax.x, 0) << "not before the next frame";
    scene.test.Frame(kFrame);
    EXPECT_NEAR(control.CamPosMax.x, 17.1875f, 1e-4f);

    // The handler outlives the control here. If the listeners stayed, its next event would call
    // into a destroyed component.
    engine::Destroy(&control);
    scene.test.Frame(kFrame);
    EXPECT_EQ(input.OnInputClick.listenerCount(), 0);
    EXPECT_EQ(input.OnDragUpdate.listenerCount(), 0);
    EXPECT_EQ(input.OnPinchUpdateExtended.listenerCount(), 0);
}

TEST(CameraMobileControl, ADragPansTheWorldPointUnderTheFinger) {
    CameraScene scene;
    // The finger goes two units left and one up, so the camera has to go two right and one down
    // for the same world point to stay under it. The 30 resting frames keep a glide from adding to
    // the distance.
    scene.Drag({300, 500}, {300 - 2 * kPixelsPerUnit, 500 + kPixelsPerUnit}, 12, 30);
    scene.test.Run(1.0, kFrame);
    EXPECT_NEAR(scene.Position().x, 2, 0.05f);
    EXPECT_NEAR(scene.Position().y, -1, 0.05f);
    EXPECT_EQ(scene.Position().z, -10);
    EXPECT_FALSE(scene.control->IsDragging());
}

TEST(CameraMobileControl, AFlickGlidesAtMost60UnitsASecondAndBrakesToAStop) {
    CameraScene scene({-1000, -1000}, {1000, 1000});
    // About 5.3 units in a sixtieth of a second would be over 300 units a second, so a speed of 60
    // after the release can only come from the cap.
    scene.Drag({530, 500}, {-1500, 500}, 4, 0);  // 500 pixels a frame: far above 60 a second
    EXPECT_NEAR(scene.control->cameraScrollVelocity().Length(), 60, 1e-3f);
    std::vector<float> xs;
    for (int i = 0; i < 120; ++i) {
        scene.test.Frame(kFrame);
        xs.push_back(scene.Position().x);
    }
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i], xs[i - 1]) << "it never turns back";
    EXPECT_GT(xs[30] - xs[0], 5) << "it glides on after release";
    EXPECT_EQ(scene.control->cameraScrollVelocity().Length(), 0) << "stopped within two seconds";
    EXPECT_EQ(xs.back(), xs[xs.size() - 2]);
    // The braking ramps in over half a second: from 60 it stops after 0.45 s and 18 units, the
    // first frame of which went before the first sample.
    EXPECT_NEAR(xs.back() - xs[0], 17, 1.5f);
}

TEST(CameraMobileControl, AFingerDownEndsTheGlideAtOnce) {
    CameraScene scene({-1000, -1000}, {1000, 1000});
    scene.Drag({530, 500}, {-1500, 500}, 4, 0);
    // The glide lasts about 0.45 seconds, or 27 frames, so after five it is still under way. The
    // ASSERT makes sure of that; otherwise a speed of 0 after the touch would prove nothing.
    scene.test.Frames(5, kFrame);
    ASSERT_GT(scene.control->cameraScrollVelocity().Length(), 0);
    scene.touch.Down(1, CameraScene::TL({300, 300}));
    scene.test.Frame(kFrame);
    EXPECT_EQ(scene.control->cameraScrollVelocity().Length(), 0);
    // The position is compared as well as the speed, since a spring or a leftover step could still
    // move the camera.
    float x = scene.Position().x;
    scene.test.Frames(5, kFrame);
    EXPECT_EQ(scene.Position().x, x);
}

TEST(CameraMobileControl, DraggedPastTheEdgeItSpringsHalfAUnitBackInside) {
    CameraScene scene({-10, -10}, {10, 10});
    const float max = scene.control->CamPosMax.x;  // 10 - 2.8125
    scene.Drag({530, 500}, {-300, 500}, 20, 20);   // asks for 8.6 units to the right
    EXPECT_NEAR(scene.Position().x, max, 0.1f) << "held at the edge (one frame of spring since)";
    EXPECT_LE(scene.Position().x, max);
    // Once released, the camera does not stay at the edge of 7.1875 but settles half a unit inside
    // it, at 6.6875.
    scene.test.Run(2.0, kFrame);
    EXPECT_NEAR(scene.Position().x, max - 0.5f, 1e-3f);
}

TEST(CameraMobileControl, OnANarrowBoundaryTheCameraRestsOnItsMiddle) {
    CameraScene scene({-2, -20}, {4, 20});
    // The bounds on x are 0.5 and 1.5 here. Springing half a unit inwards from either one ends at
    // the same point, 1, so the camera has a single resting place.
    scene.Drag({300, 500}, {100, 500}, 10, 5);
    scene.test.Run(2.0, kFrame);
    EXPECT_NEAR(scene.Position().x, 1, 1e-3f);
}

TEST(CameraMobileControl, APinchZoomsAboutThePointBetweenTheFingers) {
    CameraScene scene;
    const Vec2 centre{300, 600};
    const Vec3 under = scene.control->ScreenToWorld(centre);
    // From 200 to 250 pixels apart about the same centre: size 5 x 200 / 250 = 4.
    scene.touch.Down(1, CameraScene::TL({200, 600}));
    scene.touch.Down(2, CameraScene::TL({400, 600}));
    scene.test.Frame(kFrame);
    // Both fingers move by 25 pixels before the next frame, in opposite directions, so the centre
    // stays at x = 300 and only the zoom changes.
    scene.touch.Move(1, CameraScene::TL({175, 600}));
    scene.touch.Move(2, CameraScene::TL({425, 600}));
    scene.test.Run(1.0, kFrame);
    EXPECT_TRUE(scene.control->IsPinching());
    EXPECT_NEAR(scene.camera->orthographicSize, 4, 1e-3f);
    Vec3 now = scene.control->ScreenToWorld(centre);
    EXPECT_NEAR(now.x, under.x, 1e-3f) << "the first touched point stays under the fingers";
    EXPECT_NEAR(now.y, under.y, 1e-3f);
    // Half the width of the view is the size times 540 / 960, so size 4 allows 50 - 2.25 = 47.75.
    // Bounds left over from size 5 would give 47.1875.
    EXPECT_NEAR(scene.control->CamPosMax.x, 50 - 4 * 0.5625f, 1e-3f) << "bounds follow the zoom";
}

TEST(CameraMobileControl, PinchLimitsAndSpringBack) {
    struct Case {
        const char* name;
        float from, to;  // finger distance in pixels
        float pinched, rest;
    };
    // The distances ask for far more than is allowed: 5 x 100 / 500 = 1 and 5 x 500 / 100 = 25. A
    // pinch may pass the resting limits of 2 and 10 by half a unit while the fingers are down.
    const std::vector<Case> cases = {
        {"spread: no further than 1.5, back to 2", 100, 500, 1.5f, 2},
        {"together: no further than 10.5, back to 10", 500, 100, 10.5f, 10},
    };
    for (const Case& c : cases) {
        CameraScene scene;
        scene.touch.Down(1, CameraScene::TL({270 - c.from / 2, 480}));
        scene.touch.Down(2, CameraScene::TL({270 + c.from / 2, 480}));
        scene.test.Frame(kFrame);
        scene.touch.Move(1, CameraScene::TL({270 - c.to / 2, 480}));
        scene.touch.Move(2, CameraScene::TL({270 + c.to / 2, 480}));
        scene.test.Run(1.0, kFrame);
        EXPECT_NEAR(scene.camera->orthographicSize, c.pinched, 1e-4f) << c.name;
        scene.touch.Up(1, CameraScene::TL({270 - c.to / 2, 480}));
        scene.touch.Up(2, CameraScene::TL({270 + c.to / 2, 480}));
        // One frame takes in the lift and the next ends the pinch, so the spring-back is measured
        // from a frame in which it is already running.
        scene.test.Frame(kFrame);
        scene.test.Frame(kFrame);
        const float first = scene.camera->orthographicSize;
        scene.test.Frame(kFrame);
        // Each frame takes 20 x frame time of what is left.
        const float left = first - c.rest;
        // 20 / 60 is a third, so two thirds of the remaining distance are left after each frame.
        // left is negative when the size has to grow back to 2, and the same formula holds for
        // both directions.
        EXPECT_NEAR(scene.camera->orthographicSize - c.rest, left * (1 - 20 * kFrame), 1e-4f)
            << c.name;
        scene.test.Run(1.0, kFrame);
        EXPECT_NEAR(scene.camera->orthographicSize, c.rest, 1e-3f) << c.name;
    }
}

TEST(CameraMobileControl, TheWheelZoomsAboutThePointerWithinTheLimits) {
    CameraScene scene;
    const Vec2 pointer{400, 700};
    const Vec3 under = scene.control->ScreenToWorld(pointer);
    // One notch takes the size from 5 to 4.5 while the world point under the pointer stays where
    // it is.
    scene.touch.Wheel(CameraScene::TL(pointer), 1);
    scene.test.Frame(kFrame);
    EXPECT_NEAR(scene.camera->orthographicSize, 4.5f, 1e-4f);
    Vec3 now = scene.control->ScreenToWorld(pointer);
    EXPECT_NEAR(now.x, under.x, 1e-3f);
    EXPECT_NEAR(now.y, under.y, 1e-3f);
    for (int i = 0; i < 20; ++i) {
        scene.touch.Wheel(CameraScene::TL(pointer), 1);
        scene.test.Frame(kFrame);
    }
    // The wheel stops at the resting limits themselves, without the extra half unit of a pinch, so
    // there is nothing to spring back and the value is exact. Thirty notches the other way end at
    // 10 in the same manner.
    EXPECT_EQ(scene.camera->orthographicSize, 2) << "no nearer than the rest limit";
    scene.touch.Wheel(CameraScene::TL(pointer), -30);
    scene.test.Frame(kFrame);
    EXPECT_EQ(scene.camera->orthographicSize, 10);
}

TEST(CameraMobileControl, SwitchedOffOrUnderTheUiNothingMoves) {
    CameraScene scene({-1000, -1000}, {1000, 1000});
    scene.control->EnableControl = false;
    scene.Drag({300, 500}, {100, 500}, 10, 5);
    scene.test.Run(0.5, kFrame);
    EXPECT_EQ(scene.Position().x, 0) << "a drag with the control off changes nothing";
    scene.control->EnableControl = true;

    // A glide pauses while the mouse is over the UI, and goes on after.
    LowerLeftPanel({200, 200});
    // Starts a glide with the control on again; the finger begins and ends outside the panel, so
    // the interface does not take the drag.
    scene.Drag({530, 500}, {-1500, 500}, 4, 0);
    scene.test.Frames(3, kFrame);
    auto& input = scene.test.engine().service<engine::InputService>();
    // Mouse positions count from the top left: y = 900 is 60 pixels above the bottom, inside the
    // panel's 200 x 200 corner. The later move to (400, 300) leaves it.
    input.Queue(engine::InputEvent::Mouse(engine::InputEvent::Kind::MouseMove, {100, 900}));
    scene.test.Frame(kFrame);
    const float paused = scene.Position().x;
    const float velocity = scene.control->cameraScrollVelocity().Length();
    scene.test.Frames(20, kFrame);
    EXPECT_EQ(scene.Position().x, paused);
    // The speed is kept and not braked during the pause, which is why the glide can go on once the
    // pointer leaves the panel.
    EXPECT_EQ(scene.control->cameraScrollVelocity().Length(), velocity);
    input.Queue(engine::InputEvent::Mouse(engine::InputEvent::Kind::MouseMove, {400, 300}));
    scene.test.Frames(5, kFrame);
    EXPECT_GT(scene.Position().x, paused);
}

TEST(CameraMobileControl, AFrameOfNoTimeAddsNoMotion) {
    CameraScene scene({-1000, -1000}, {1000, 1000});
    scene.touch.Down(1, CameraScene::TL({500, 500}));
    scene.test.Frame(kFrame);
    for (int i = 1; i <= 4; ++i) {
        scene.touch.Move(1, CameraScene::TL({500.f - 60 * float(i), 500}));
        // The last move falls in a frame that lasts no time, and so does the lift. Dividing the
        // distance by that time would give an infinite or undefined speed, which would then spread
        // into the camera's position.
        scene.test.Frame(i == 4 ? 0.0 : kFrame);
    }
    scene.touch.Up(1, CameraScene::TL({260, 500}));
    scene.test.Frame(0.0);
    scene.test.Frame(kFrame);
    const Vec3 v = scene.control->cameraScrollVelocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_TRUE(std::isfinite(scene.Position().x));
}

TEST(CameraMobileControl, ARayMissingThePlaneIsReported) {
    CameraScene scene;
    scene.camera->transform().setPosition({0, 0, 10});  // beyond the plane, looking away
    engine::LogCapture log;
    // The ray still runs towards positive z, but the plane now lies behind the camera. The miss is
    // logged, and the caller still gets a point with z = 0.
    Vec3 p = scene.control->ScreenToWorld({270, 480});
    EXPECT_TRUE(log.Contains("fail to raycast"));
    EXPECT_NEAR(p.z, 0, 1e-4f) << "the point is still formed";
}

}  // namespace
}  // namespace Dravik::Tessel::input_test
