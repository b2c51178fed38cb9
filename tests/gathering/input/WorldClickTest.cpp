/*
 * Presses and drags world objects through the UI test driver and checks how pick-ups and scrolling
 * bars answer. ClickScene adds a camera, a renderer and the driver to InputScene. Tests place
 * objects in world units, convert points with At, act on them and then run frames so that a tween
 * can move. The driver counts y from the top and the world counts it upwards from the centre, so
 * world points have to pass through At before they reach the driver.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GestureTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"
#include "gathering/input/MouseClickAction.h"
#include "gathering/input/ScrollNonUI.h"
#include "support/Offscreen.h"

namespace Dravik::Tessel::input_test {
namespace {

using engine::Rgba8;
using engine::Vec2;
using engine::Vec3;

// The drawn world and UI on a 540 x 960 screen; the camera shows 10 units of height (96 pixels
// a unit) around the origin.
struct ClickScene : InputScene {
    ClickScene() : driver(test) {
        renderer = gametest::MakeOffscreen(kWidth, kHeight);
        // Both systems receive a plain pointer, while ownership stays with the scene.
        engine::WorldSystem::Current().SetRenderer(renderer.get());
        engine::ui::UiSystem::Current().SetRenderer(renderer.get());
        gametest::ClearEachFrame(test, *renderer, [] {
            return engine::Color{0.55f, 0.75f, 0.45f, 1};
        });
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
    }
    // Takes the pointers back before the renderer member is destroyed, which happens after this
    // body.
    ~ClickScene() {
        engine::WorldSystem::Current().SetRenderer(nullptr);
        engine::ui::UiSystem::Current().SetRenderer(nullptr);
    }

    std::shared_ptr<engine::Sprite> Solid(int w, int h, Rgba8 color) {
        engine::Image image(w, h);
        image.Fill(color);
        return engine::Sprite::FromTexture(renderer->CreateTexture(image));
    }
    // A round pick-up of 0.6 units that answers taps.
    MouseClickAction& PickUp(const std::string& name, Vec2 at) {
        engine::GameObject& o = engine::GameObject::Create(name);
        o.transform().setPosition(Vec3::FromXY(at));
        // Sprites here come to 100 texture pixels a unit, so 60 pixels make 0.6 units, twice the
        // collider's radius. Change both together, or the picture and the tappable area part.
        o.AddComponent<engine::SpriteRenderer>().sprite = Solid(60, 60, {230, 180, 40, 255});
        o.AddComponent<engine::CircleCollider>().radius = 0.3f;
        return o.AddComponent<MouseClickAction>();
    }
    // A bar of 2 x 1 units that scrolls under the pointer, child of `parent`.
    ScrollNonUI& Bar(engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine::GameObject::Create("Bar", parent);
        o.AddComponent<engine::SpriteRenderer>().sprite = Solid(200, 100, {60, 90, 200, 255});
        // Matches the sprite of 200 x 100 pixels.
        o.AddComponent<engine::BoxCollider>().size = {2, 1};
        return o.AddComponent<ScrollNonUI>();
    }
    // Screen point (top-left origin) of a world point.
    Vec2 At(Vec2 world) const {
        // World (1, 1) lies 96 pixels right of and above the centre, at (366, 576) from the
        // bottom; the driver gets (366, 960 - 576) = (366, 384).
        Vec3 s = camera->WorldToScreenPoint(Vec3::FromXY(world));
        return {s.x, float(kHeight) - s.y};
    }
    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("gathering"), name);
    }

    std::unique_ptr<engine::Renderer> renderer;
    engine::Camera* camera = nullptr;
    engine::ui::UiTestDriver driver;
};

TEST(MouseClickAction, APressOnTheColliderRaisesTheEvent) {
    for (bool touch : {false, true}) {
        ClickScene scene;
        scene.driver.useTouch = touch;
        int presses = 0;
        scene.PickUp("Chest", {1, 1}).onMouseDown.AddListener([&] { ++presses; });
        // Off the centre by (0.2, 0.1), a distance of 0.22, so within the radius of 0.3. The later
        // click at (2, 2) is 1.41 away.
        scene.driver.Press(scene.At({1.2f, 1.1f}));
        EXPECT_EQ(presses, 1) << (touch ? "finger" : "mouse") << ": on the press, not the release";
        scene.driver.Release(scene.At({1.2f, 1.1f}));
        scene.driver.Click(scene.At({2, 2}));
        EXPECT_EQ(presses, 1) << "beside it nothing";
    }
}

TEST(MouseClickAction, UiInFrontTakesTheTap) {
    ClickScene scene;
    int presses = 0;
    // The panel covers the lower-left 200 x 200 pixels: world x below -0.73, y below -2.9.
    scene.PickUp("Fish", {-2, -4}).onMouseDown.AddListener([&] { ++presses; });
    scene.PickUp("Key", {1, -4}).onMouseDown.AddListener([&] { ++presses; });
    LowerLeftPanel({200, 200});
    scene.driver.Click(scene.At({-2, -4}));
    scene.Save("pickups_under_the_ui");
    EXPECT_EQ(presses, 0);
    scene.driver.Click(scene.At({1, -4}));
    EXPECT_EQ(presses, 1);
}

TEST(ScrollNonUI, ReleasedOutsideItsRangeItTweensBack) {
    struct Case {
        const char* name;
        float dragBy;  // world units to the right
        float restX;
    };
    const std::vector<Case> cases = {
        {"beyond the top of the range: back to the top", 5, 0},
        {"below it: back to the bottom", -4, -3},
        {"inside it: it stays", -1, -1},
    };
    for (const Case& c : cases) {
        ClickScene scene;
        ScrollNonUI& bar = scene.Bar();
        bar.freezeY = true;
        bar.xConstraints = {-3, 0};
        // The last argument keeps the pointer down, so the position can be read before the
        // release. The bar moves by the pointer's travel and does not jump to it: gripped at 0.5
        // and pulled to 5.5, it stands at 5. While held it may leave its range.
        scene.driver.Drag(scene.At({0.5f, 0.2f}), scene.At({0.5f + c.dragBy, 3}), false);
        EXPECT_NEAR(bar.transform().position().x, c.dragBy, 0.02f) << c.name;
        EXPECT_NEAR(bar.transform().position().y, 0, 1e-5f) << c.name << ": y is frozen";
        scene.driver.Release(scene.At({0.5f + c.dragBy, 3}));
        // Long enough for the tween to arrive: 5 returns to 0, -4 to -3, and -1 is inside the
        // range and stays.
        scene.test.Run(0.35, 1.0 / 60.0);
        EXPECT_NEAR(bar.transform().localPosition().x, c.restX, 0.02f) << c.name;
        if (c.dragBy == 5) scene.Save("scroll_back_in_range");
    }
}

TEST(ScrollNonUI, APressStopsTheTweenWhereItIsAndTheDragGoesOnFromThere) {
    ClickScene scene;
    ScrollNonUI& bar = scene.Bar();
    bar.freezeX = true;  // scrolls vertically
    bar.yConstraints = {0, 1};
    // Lets go at 3, above the top of 1, so a tween down to 1 begins.
    scene.driver.Drag(scene.At({0, 0}), scene.At({0, 3}));
    scene.test.Run(0.1, 1.0 / 60.0);
    // Read 0.1 s into the tween, which must still be under way, or the press below would have
    // nothing to stop.
    const float halfway = bar.transform().position().y;
    EXPECT_LT(halfway, 3);
    EXPECT_GT(halfway, 1);
    scene.driver.Press(scene.At({0, halfway}));
    // Longer than the 0.35 s in which the test above sees a tween finish, so an unstopped one
    // would show.
    scene.test.Run(0.5, 1.0 / 60.0);
    EXPECT_NEAR(bar.transform().position().y, halfway, 1e-4f) << "held, not tweened";
    scene.driver.MoveTo(scene.At({0, halfway + 0.5f}));
    EXPECT_NEAR(bar.transform().position().y, halfway + 0.5f, 0.02f);
    EXPECT_EQ(bar.transform().position().x, 0) << "x is frozen";
}

TEST(ScrollNonUI, UnfrozenItFollowsBothAxesAndRangesAreLocal) {
    ClickScene scene;
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.transform().setPosition({-2, 0, 0});
    ScrollNonUI& free = scene.Bar(&holder);
    // Neither axis is frozen, and then the ranges are not applied: the bar stays 2 units off on
    // both axes although {0, 0} would allow no travel.
    free.xConstraints = {0, 0};
    free.yConstraints = {0, 0};
    scene.driver.Drag(scene.At({-2, 0}), scene.At({0, 2}));
    scene.test.Run(0.5, 1.0 / 60.0);
    EXPECT_NEAR(free.transform().position().x, 0, 0.02f) << "never moved back";
    EXPECT_NEAR(free.transform().position().y, 2, 0.02f);

    free.freezeY = true;
    // With y frozen the x range counts. The drag ends at world x 2, which is local 4 under the
    // holder at -2; the tween brings it to local 1, world -2 + 1 = -1.
    free.xConstraints = {-1, 1};
    scene.driver.Drag(scene.At({0, 2}), scene.At({2, 2}));
    scene.test.Run(0.5, 1.0 / 60.0);
    EXPECT_NEAR(free.transform().localPosition().x, 1, 0.02f) << "the local x, under the holder";
    EXPECT_NEAR(free.transform().position().x, -1, 0.02f);
}

}  // namespace
}  // namespace Dravik::Tessel::input_test
