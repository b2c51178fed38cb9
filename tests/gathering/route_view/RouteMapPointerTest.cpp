// Real pointer input over the drawn route map: hover, press and release on the node colliders,
// the tap rule, and UI in front taking the pointer.
#include <gtest/gtest.h>

#include "RouteViewTestSupport.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"

namespace Dravik::Tessel::route_view_test {
namespace {

// Frames of exact binary lengths, so that held times add up exactly.
constexpr double kFrame = 1.0 / 64.0;

// Shows a small fixed route and plays exact pointer input over it, recording each node that asks
// to be entered. Hold and PanelOver set up what the driver's plain clicks don't cover: a press of
// a given length and a piece of UI lying over a node. The listener on the static event captures
// this scene, so the destructor removes it.
struct PointerScene : RouteViewScene {
    PointerScene() : RouteViewScene(true), driver(test) {
        driver.frameSeconds = kFrame;
        Show(SmallRoute());
        test.Frames(3, kFrame);
        token = RoutesMapPlayerTracker::OnEnterMap.AddListener(
            [this](MiniGameType, RouteMapNode& node) { entered.push_back(&node); });
    }
    ~PointerScene() { RoutesMapPlayerTracker::OnEnterMap.RemoveListener(token); }

    // Presses a node, holds it `seconds` of game time in all, releases it there.
    void Hold(RouteMapNode& node, double seconds) {
        driver.Press(At(node));
        // Example for 0.49 seconds: 0.474375 is left after setting the release frame aside, which
        // runs as steps of 0.25 and 0.224375, and the release adds 0.015625. For 0.5 all the steps
        // are exact in binary, so the hold lands precisely on the limit.
        double left = seconds - kFrame;  // the release frame adds one
        // The small threshold keeps a rounding remainder from running as a frame of its own.
        while (left > 1e-9) {
            const double step = left > 0.25 ? 0.25 : left;
            test.Frame(step);
            left -= step;
        }
        driver.Release(At(node));
    }
    // A UI panel of `size` pixels centred on a top-left screen point.
    engine::GameObject& PanelOver(Vec2 centre, Vec2 size) {
        auto& canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& panel = engine::GameObject::Create<engine::ui::RectTransform>("Panel", &canvas);
        auto* rt = engine::ui::RectTransform::Of(panel);
        // Both anchors sit in the canvas's lower left corner, so the size delta is the panel's
        // full size and its position is measured from that corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->setSizeDelta(size);
        // Screen points count y from the top and the canvas from the bottom, so y is turned over
        // here.
        rt->setAnchoredPosition({centre.x, gametest::kPhoneScreen.y - centre.y});
        panel.AddComponent<engine::ui::Image>().setColor(engine::Color::FromBytes(60, 70, 90, 220));
        return panel;
    }

    engine::ui::UiTestDriver driver;
    std::vector<RouteMapNode*> entered;
    int token = 0;
};

TEST(RouteMapPointer, TheNodeUnderThePointerGrowsAndShrinksBack) {
    PointerScene scene;
    RouteMapNode& fishing = scene.Node(1, 0);
    RouteMapNode& boss = scene.Node(0, 2);
    scene.driver.MoveTo(scene.At(fishing));
    // Long enough for the scaling to finish, as the check is on its end value.
    scene.test.Run(0.35, kFrame);
    EXPECT_NEAR(fishing.transform().localScale().x, 1.2f, 1e-3f);
    scene.Save("route_map_hover");
    // Moving straight to another node tests leaving the first and entering the second in one step.
    scene.driver.MoveTo(scene.At(boss));
    scene.test.Run(0.35, kFrame);
    EXPECT_NEAR(fishing.transform().localScale().x, 1, 1e-3f) << "back on exit";
    // The hover factor multiplies the node's own scale: 1.5 * 1.2 = 1.8. Setting a plain 1.2 would
    // shrink the boss.
    EXPECT_NEAR(boss.transform().localScale().x, 1.8f, 1e-3f) << "1.2 times its own 1.5";
}

TEST(RouteMapPointer, AShortPressSelectsALongOneDoesNot) {
    struct Case {
        double seconds;
        bool selects;
    };
    // The limit itself no longer counts as a tap: 0.49 seconds selects and exactly 0.5 does not.
    for (const Case& c : {Case{0.49, true}, Case{0.5, false}, Case{1.0, false}}) {
        // A new scene for each case, because a selection would change what can be entered next.
        PointerScene scene;
        engine::LogCapture log;
        scene.Hold(scene.Node(1, 0), c.seconds);
        EXPECT_EQ(scene.entered.size(), c.selects ? 1u : 0u) << c.seconds;
        EXPECT_EQ(log.Count("track map"), c.selects ? 1 : 0) << c.seconds;
    }
}

TEST(RouteMapPointer, AFingerTapsLikeTheMouseAndOnlyAdmittedNodesEnter) {
    PointerScene scene;
    scene.driver.useTouch = true;
    engine::LogCapture log;
    // Node (1,1) is in the second layer and no start node has been completed yet, so the tap is
    // refused with a warning.
    scene.driver.Click(scene.At(scene.Node(1, 1)));
    EXPECT_TRUE(scene.entered.empty());
    EXPECT_EQ(log.Count("Selected node cannot be accessed"), 1);
    // The refused tap must not block the next one: a start node can still be entered.
    scene.driver.Click(scene.At(scene.Node(2, 0)));
    ASSERT_EQ(scene.entered.size(), 1u);
    EXPECT_EQ(scene.entered[0], &scene.Node(2, 0));
}

TEST(RouteMapPointer, UiInFrontOfANodeTakesThePointer) {
    PointerScene scene;
    RouteMapNode& covered = scene.Node(0, 0);
    RouteMapNode& open = scene.Node(2, 0);
    scene.PanelOver(scene.At(covered), {120, 120});
    // One frame runs before the pointer moves, so that the new panel is in place.
    scene.test.Frame(kFrame);

    scene.driver.MoveTo(scene.At(covered));
    scene.test.Run(0.35, kFrame);
    // Compared exactly, because a node that never began to grow still has the scale it started
    // with.
    EXPECT_EQ(covered.transform().localScale().x, 1) << "no hover under the panel";
    scene.driver.Click(scene.At(covered));
    EXPECT_TRUE(scene.entered.empty());
    EXPECT_EQ(covered.mouseDownTime, 0) << "a press over the UI leaves the press time";
    scene.Save("route_map_ui_in_front");

    // The same click on an uncovered node goes through, so the panel blocks only what lies under
    // it.
    scene.driver.Click(scene.At(open));
    ASSERT_EQ(scene.entered.size(), 1u) << "beside the panel the tap goes through";
    EXPECT_EQ(scene.entered[0], &open);
}

TEST(RouteMapPointer, TheMapsOwnLargeColliderHidesNoNode) {
    PointerScene scene;
    scene.driver.Click(scene.At(scene.Node(1, 0)));
    EXPECT_EQ(scene.entered.size(), 1u);
    // This point lies away from the nodes, where only the map's own collider could answer. The
    // count stays at the one selection made before.
    scene.driver.Click(scene.At(Vec3{20, 20, 0}));
    EXPECT_EQ(scene.entered.size(), 1u) << "a tap on the empty map selects nothing";
}

}  // namespace
}  // namespace Dravik::Tessel::route_view_test
