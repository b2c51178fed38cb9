/*
 * Checks how anchors, pivot, offsets and size delta turn into a rect, by comparing world corners
 * with values worked out by hand. Boxes from the scene are placed by their lower-left corner, so
 * resizing one makes it grow right and up. Objects from CreateUiObject start with anchors and
 * pivot at the centre. Corners are a snapshot and must be read again after a change; index 0 is
 * the lower left, 1 the upper left and 2 the upper right.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace engine::ui {
namespace {

using testing::UiScene;

// Compares within a thousandth of a unit, as the rects come from float arithmetic.
void ExpectVec(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// One anchor setup and the rects it must give. Size is the parent's size times the anchor span,
// plus the size delta: half of 200 less 10 is 90, and half of 400 less 10 is 190.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The child's world rect (lower-left corner and size) under a 200x100 parent whose lower
    // left is at (0, 0), then after the parent grows to 400x300.
    Rect before, after;
};

// Each case places a child, checks its rect, enlarges the parent and checks again without touching
// the child, so the second rect comes from the anchors alone.
TEST(RectTransformTest, AnchorsAndPivotFollowAResizedParent) {
    const AnchorCase cases[] = {
        {"point anchor centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {20, 10},
         {90, 45, 20, 10},
         {190, 145, 20, 10}},
        {"point anchor top right, pivot top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {20, 10},
         {175, 85, 20, 10},
         {375, 285, 20, 10}},
        {"point anchor lower left, offset",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {30, 30},
         {10, 20, 30, 30},
         {10, 20, 30, 30}},
        {"full stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {10, 5, 180, 90},
         {10, 5, 380, 290}},
        {"horizontal stretch at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 30},
         {0, 60, 200, 30},
         {0, 260, 400, 30}},
        {"vertical stretch, pivot off centre",
         {0.25f, 0},
         {0.25f, 1},
         {0, 0.5f},
         {5, 0},
         {40, 0},
         {55, 0, 40, 100},
         {105, 0, 40, 300}},
        {"anchors span half, shrunk",
         {0.5f, 0},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-10, -10},
         {105, 5, 90, 40},
         {205, 5, 190, 140}},
    };
    UiScene scene(400, 300, false);
    for (const auto& c : cases) {
        GameObject& parent = scene.Box(std::string("parent ") + c.name, {0, 0, 200, 100});
        GameObject& child = CreateUiObject("child", &parent);
        RectTransform& rt = Rt(child);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchoredPosition);

        auto corners = rt.GetWorldCorners();
        ExpectVec(corners[0].xy(), c.before.Min(), std::string(c.name) + " lower left");
        ExpectVec(corners[2].xy(), c.before.Max(), std::string(c.name) + " upper right");
        ExpectVec(rt.size(), c.before.Size(), std::string(c.name) + " size");

        // Read after the first corner check, so that only the resize below can raise it.
        uint64_t version = rt.version();
        Rt(parent).setSizeDelta({400, 300});
        corners = rt.GetWorldCorners();
        ExpectVec(corners[0].xy(), c.after.Min(), std::string(c.name) + " lower left, resized");
        ExpectVec(corners[2].xy(), c.after.Max(), std::string(c.name) + " upper right, resized");
        // A child pinned to the lower left keeps the same rect when the parent grows, so no
        // version change is demanded there.
        if (c.before.Min() != c.after.Min() || c.before.Size() != c.after.Size()) {
            EXPECT_GT(rt.version(), version) << c.name;
        }
        // The pivot is where position() reads.
        Vec2 pivotPoint = c.after.Min() + Vec2::Scale(c.after.Size(), c.pivot);
        // For the top right case the pivot is the upper-right corner: 375 + 20 and 285 + 10 give
        // (395, 295).
        ExpectVec(rt.position().xy(), pivotPoint, std::string(c.name) + " position");
    }
}

TEST(RectTransformTest, ChildrenFollowTheRectWhenOnlyThePivotMoves) {
    UiScene scene(400, 300, false);
    GameObject& parent = scene.Box("parent", {40, 30, 200, 100});
    GameObject& child = CreateUiObject("child", &parent);
    Rt(child).StretchToParent(10, 10, 10, 10);
    RectTransform& rt = Rt(parent);
    // The pivot moves to the top right and the rect is kept where it was.
    Vec2 shift = Vec2{1, 1} - rt.pivot();
    rt.setPivot({1, 1});
    // Moving the pivot alone would shift the rect by (-200, -100). Adding the pivot shift times
    // the size, here (200, 100), puts it back.
    rt.setAnchoredPosition(rt.anchoredPosition() + Vec2::Scale(shift, rt.size()));
    auto corners = Rt(child).GetWorldCorners();
    // The parent still spans (40, 30) to (240, 130), and the insets of 10 give (50, 40) to (230,
    // 120).
    ExpectVec(corners[0].xy(), {50, 40}, "lower left");
    ExpectVec(corners[2].xy(), {230, 120}, "upper right");
}

TEST(RectTransformTest, OffsetsAndEdgeHelpersAgreeWithAnchors) {
    UiScene scene(400, 300, false);
    GameObject& parent = scene.Box("parent", {0, 0, 200, 100});
    RectTransform& rt = Rt(CreateUiObject("child", &parent));

    // The insets are left, bottom, right and top. Those on the right and top become negative in
    // offsetMax, and the size is 200 - 10 - 30 by 100 - 20 - 40.
    rt.StretchToParent(10, 20, 30, 40);
    ExpectVec(rt.offsetMin(), {10, 20}, "offsetMin");
    ExpectVec(rt.offsetMax(), {-30, -40}, "offsetMax");
    ExpectVec(rt.size(), {160, 40}, "stretched size");

    rt.setOffsetMax({0, 0});
    // The upper-right corner moves to (200, 100) while the lower left stays at (10, 20), so the
    // size becomes 190 by 80.
    ExpectVec(rt.size(), {190, 80}, "offsetMax moved to the parent corner");
    ExpectVec(rt.offsetMin(), {10, 20}, "offsetMin kept");

    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(rt.size().x, 50);
    // The width is reached through the size delta, 50 - 200 = -150, and the anchors stay
    // stretched.
    EXPECT_EQ(rt.anchorMax(), (Vec2{1, 1}));

    // With the pivot in the middle, the edge helper has to allow for half the size when it places
    // the rect.
    rt.setPivot({0.5f, 0.5f});
    rt.SetInsetAndSizeFromParentEdge(Edge::Top, 5, 20);
    auto corners = rt.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 95);  // 5 below the parent's top
    EXPECT_FLOAT_EQ(corners[0].y, 75);
    // Sets the horizontal axis only: the left edge at 8 and the right at 8 + 30.
    rt.SetInsetAndSizeFromParentEdge(Edge::Left, 8, 30);
    corners = rt.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 8);
    EXPECT_FLOAT_EQ(corners[2].x, 38);
}

TEST(RectTransformTest, MovingPositionMovesAnchoredPositionAndReparentingKeepsIt) {
    UiScene scene(400, 300, false);
    GameObject& a = scene.Box("a", {0, 0, 200, 100});
    GameObject& b = scene.Box("b", {200, 100, 100, 100});
    GameObject& child = CreateUiObject("child", &a);
    RectTransform& rt = Rt(child);
    rt.setSizeDelta({10, 10});

    // A tween or game code moving the world position.
    rt.setPosition({50, 60, 0});
    // The anchor point is the centre of "a", (100, 50), so world (50, 60) is (-50, 10) from it.
    ExpectVec(rt.anchoredPosition(), {-50, 10}, "anchoredPosition after setPosition");
    rt.setLocalPosition({0, 0, 0});
    // Local positions count from the parent's pivot, its lower-left corner, while anchored
    // positions count from the anchor point. Local zero is therefore (-100, -50).
    ExpectVec(rt.anchoredPosition(), {-100, -50}, "anchoredPosition after setLocalPosition");

    rt.setAnchoredPosition({5, 5});
    child.SetParent(&b, false);
    ExpectVec(rt.anchoredPosition(), {5, 5}, "kept without worldPositionStays");
    // The centre of "b" is (250, 150), and the kept offset of (5, 5) is added to it.
    ExpectVec(rt.position().xy(), {255, 155}, "placed in the new parent");

    child.SetParent(&a, true);
    ExpectVec(rt.position().xy(), {255, 155}, "world position kept");
    // The world position is held, so the offset is worked out anew from the centre of "a": 255 -
    // 100 and 155 - 50.
    ExpectVec(rt.anchoredPosition(), {155, 105}, "anchoredPosition in the new parent");
}

TEST(RectTransformTest, VersionChangesOnlyWhenTheRectDoes) {
    UiScene scene(400, 300, false);
    GameObject& parent = scene.Box("parent", {0, 0, 200, 100});
    RectTransform& first = Rt(CreateUiObject("first", &parent));
    // Anchored across the parent's full width, so its rect depends on that width.
    first.SetAnchors({0, 0}, {1, 0});
    uint64_t version = first.version();

    CreateUiObject("second", &parent);
    // Moves the child in the world but not relative to its parent, which is why the version must
    // stay.
    Rt(parent).setAnchoredPosition({10, 10});
    EXPECT_EQ(first.version(), version) << "a new sibling or a moved parent leaves it be";

    Rt(parent).setSizeDelta({300, 100});
    EXPECT_GT(first.version(), version) << "stretched with its parent";
    version = first.version();
    first.setPivot({0, 0});
    // A pivot change counts even though anchors, position and size delta are untouched.
    EXPECT_GT(first.version(), version);
}

TEST(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledRects) {
    UiScene scene(400, 300, false);
    GameObject& box = scene.Box("box", {100, 100, 100, 50});
    RectTransform& rt = Rt(box);
    rt.setPivot({0.5f, 0.5f});
    // The centre of the box as first placed, so changing the pivot leaves the rect where it was.
    rt.setAnchoredPosition({150, 125});
    rt.setLocalEulerAngles({0, 0, 90});
    // Turned a quarter: now 50 wide and 100 tall about (150, 125).
    EXPECT_TRUE(rt.ContainsScreenPoint({150, 170}));
    // (190, 125) was inside before the turn, when the box reached x = 200; now it ends at 175. The
    // point checked above is the reverse: the box used to end at y = 150.
    EXPECT_FALSE(rt.ContainsScreenPoint({190, 125}));
    // The argument is the screen height, used to flip y: the top edge at 175 becomes 300 - 175 =
    // 125.
    Quad q = rt.ScreenQuad(300);
    Rect bounds = q.Bounds();
    EXPECT_NEAR(bounds.width, 50, 1e-3);
    EXPECT_NEAR(bounds.height, 100, 1e-3);
    EXPECT_NEAR(bounds.y, 300 - 175, 1e-3);  // y down on screen
}

}  // namespace
}  // namespace engine::ui
