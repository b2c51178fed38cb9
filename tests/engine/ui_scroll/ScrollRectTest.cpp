/*
 * Feeds simulated drags, clicks and wheel steps to a vertical scroll view and checks where its
 * content ends up. Each test builds its own ScrollScene, whose content hangs by its top edge, so
 * contentY is 0 at the top of the list and grows as the content moves up. Pointer y counts down
 * from the top of the screen, so a drag from 250 to 100 moves the content up. A drag whose last
 * argument is false keeps the pointer down until Release is called, which separates the effect of
 * the pull from the inertia or spring that follows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ScrollTestSupport.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

using testing::ScrollScene;

TEST(ScrollRectTest, DragMovesTheContentAndInertiaDecaysToRest) {
    ScrollScene s(20000);
    s.scroll->movementType = MovementType::Unrestricted;
    // The pointer travels 150 px upwards. The first 25 px only start the drag, so 125 px reach the
    // content.
    s.driver.Drag({120, 250}, {120, 100}, false);
    // The drag begins after the first 25 px step (past the 10 px threshold).
    EXPECT_NEAR(s.contentY(), 125, 0.5f);
    s.driver.Release({120, 100});
    float flung = s.scroll->velocity().y;
    EXPECT_GT(flung, 500) << "a quick drag leaves the content moving";

    float before = s.contentY();
    s.test.Run(1.0);
    EXPECT_GT(s.contentY(), before + 100) << "it coasts on";
    EXPECT_LT(s.scroll->velocity().y, flung * 0.2f) << "keeping 13.5% of its speed per second";
    EXPECT_GT(s.scroll->velocity().y, 0);

    // Seven seconds of decay in all multiply the speed by 0.135 to the seventh power, under a
    // millionth, so any ordinary fling has dropped below the cutoff by now.
    s.test.Run(6.0);
    EXPECT_EQ(s.scroll->velocity().y, 0) << "below one unit per second it stops";
    float rest = s.contentY();
    s.test.Frames(5);
    EXPECT_EQ(s.contentY(), rest);
}

TEST(ScrollRectTest, ElasticEdgeResistsAndSpringsBack) {
    ScrollScene s;
    s.driver.Drag({120, 100}, {120, 250}, false);  // pull the top down by 125 past the edge
    float pulled = s.contentY();
    EXPECT_LT(pulled, -10);
    EXPECT_GT(pulled, -125) << "the edge resists";
    s.driver.Release({120, 250});
    s.test.Run(0.1);
    // Both values are negative, so this asks for more than half of the pull to be undone: from
    // -60, say, the content must already be above -30.
    EXPECT_GT(s.contentY(), pulled / 2) << "on its way back";
    s.test.Run(1.0);
    EXPECT_NEAR(s.contentY(), 0, 0.5f);
    EXPECT_EQ(s.scroll->velocity().y, 0);
}

TEST(ScrollRectTest, ClampedContentStopsAtBothEdges) {
    ScrollScene s;
    s.scroll->movementType = MovementType::Clamped;
    s.driver.Drag({120, 100}, {120, 250});
    EXPECT_EQ(s.contentY(), 0);
    // Lets time pass after the release, because neither leftover velocity nor a spring may move
    // clamped content away from the edge.
    s.test.Run(0.5);
    EXPECT_EQ(s.contentY(), 0);

    // Five drags of 260 px offer 1300 px of travel, well over the 720 there is to scroll even
    // after each one loses a little to the drag threshold.
    for (int i = 0; i < 5; ++i)
        s.driver.Drag({120, 290}, {120, 30});
    s.test.Run(3.0);
    EXPECT_NEAR(s.contentY(), 1000 - 280, 0.01f) << "the bottom edge at the view's bottom";
}

TEST(ScrollRectTest, DragThatStartsOnAButtonScrollsWithoutClicking) {
    ScrollScene s;
    GameObject& b = CreateUiObject("Button", s.content);
    RectTransform& rt = Rt(b);
    // Anchored to the content's top edge and 200 tall, the button covers screen y 20 to 220 at
    // first. The drag starts and ends on it, so only the scrolling can account for the missing
    // click.
    rt.SetAnchors({0, 1}, {1, 1});
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({0, 200});
    b.AddComponent<Image>();
    auto& button = b.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    s.Frame();

    s.driver.Drag({120, 150}, {120, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(s.contentY(), 50);
    EXPECT_FALSE(button.IsPressed());

    // Velocity left from the drag would carry the content on after the reset, so it is cleared
    // before the position is set.
    s.scroll->StopMovement();
    s.scroll->setVerticalNormalizedPosition(1);
    s.Frame();
    s.driver.Click({120, 100});
    EXPECT_EQ(clicks, 1) << "a press and release without moving still clicks";
}

// The vertical scale runs from 1 at the top to 0 at the bottom, so contentY is (1 - normalized) *
// 720; 0.25 gives 0.75 * 720 = 540.
struct NormalizedCase {
    float normalized;
    float contentY;  // content height 1000, view 280: 720 to scroll
};

TEST(ScrollRectTest, NormalizedPositionRoundTrips) {
    ScrollScene s;
    for (NormalizedCase c :
         std::vector<NormalizedCase>{{1, 0}, {0, 720}, {0.25f, 540}, {0.5f, 360}}) {
        s.scroll->setVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(s.contentY(), c.contentY, 0.01f) << c.normalized;
        EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
        s.Frame();
        EXPECT_NEAR(s.contentY(), c.contentY, 0.01f) << "and stays there";
    }
    // Content as wide as the view: nothing to scroll across.
    EXPECT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
    s.scroll->setNormalizedPosition({0, 1});
    EXPECT_NEAR(s.contentY(), 0, 0.01f);
}

// With 100 units of content in a 280 unit view there is no scroll range, and the normalized
// position reads 0 although the content sits at the top. The content can still be pulled, but it
// must return to the top edge, not settle at the bottom.
TEST(ScrollRectTest, ShortContentSitsAtTheTopAndSpringsBackThere) {
    ScrollScene s(100);
    EXPECT_EQ(s.scroll->verticalNormalizedPosition(), 0);
    s.driver.Drag({120, 250}, {120, 100});
    EXPECT_GT(s.contentY(), 10);
    s.test.Run(1.0);
    EXPECT_NEAR(s.contentY(), 0, 0.5f);
}

TEST(ScrollRectTest, StopMovementHaltsAFling) {
    // Content this tall has 19720 units to scroll, which keeps the fling away from the bottom
    // edge, so that only StopMovement can halt it.
    ScrollScene s(20000);
    s.driver.Drag({120, 250}, {120, 100});
    s.Frame();
    ASSERT_GT(s.scroll->velocity().y, 0);
    s.scroll->StopMovement();
    float y = s.contentY();
    s.test.Frames(10);
    EXPECT_EQ(s.contentY(), y);

    // A velocity set from code moves the content without any pointer. 600 / 60 is 10 units, and
    // the tolerance leaves room for one frame of decay, about 3%.
    s.scroll->setVelocity({0, 600});
    s.Frame();
    EXPECT_NEAR(s.contentY(), y + 10, 0.5f) << "600 units per second for one 60th";
}

TEST(ScrollRectTest, WheelStepsMoveBySensitivity) {
    ScrollScene s;
    s.scroll->movementType = MovementType::Clamped;
    s.driver.Scroll({120, 160}, {0, -1});  // towards the user: further down the list
    EXPECT_NEAR(s.contentY(), 40, 0.01f);
    // The first step moved 40 units at the sensitivity the component starts with. Now three steps
    // of 10 add 30 to reach 70, and 20 steps back ask for 200, far past the top.
    s.scroll->scrollSensitivity = 10;
    s.driver.Scroll({120, 160}, {0, -3});
    EXPECT_NEAR(s.contentY(), 70, 0.01f);
    s.driver.Scroll({120, 160}, {0, 20});
    EXPECT_EQ(s.contentY(), 0) << "clamped at the top";
    s.driver.Scroll({5, 160}, {0, -1});  // outside the view
    EXPECT_EQ(s.contentY(), 0);
}

TEST(ScrollRectTest, ValueChangedFiresOnMovesOnly) {
    ScrollScene s;
    std::vector<Vec2> values;
    s.scroll->onValueChanged.AddListener([&](Vec2 v) { values.push_back(v); });
    // The scene has already run a frame before the listener was added, so idle frames must report
    // nothing.
    s.test.Frames(5);
    EXPECT_TRUE(values.empty());
    s.scroll->setVerticalNormalizedPosition(0.5f);
    s.Frame();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0].y, 0.5f, 1e-4f);
    // The offset stays at 360 while the range grows from 720 to 1720, so the normalized position
    // shifts from 0.5 to about 0.79 without the content moving.
    Rt(*s.content).setSizeDelta({0, 2000});
    s.Frame();
    EXPECT_EQ(values.size(), 2u) << "a new content size is a change too";
    s.test.Frames(5);
    EXPECT_EQ(values.size(), 2u);
}

TEST(ScrollRectTest, ContentCanBeSwappedWhileRunning) {
    ScrollScene s;
    GameObject& other = CreateUiObject("Other", s.view);
    RectTransform& rt = Rt(other);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({0, 3000});
    s.scroll->setContent(&rt);
    // Both objects are children of the view, but the drag may only move the one set as content.
    // contentY still reads the scene's first content object.
    s.driver.Drag({120, 250}, {120, 100}, false);
    EXPECT_NEAR(rt.anchoredPosition().y, 125, 0.5f);
    EXPECT_EQ(s.contentY(), 0) << "the old content stays where it was";
}

}  // namespace
}  // namespace engine::ui
