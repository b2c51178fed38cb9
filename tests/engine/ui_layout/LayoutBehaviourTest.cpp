/*
 * Exercises layout over time: each test builds a small tree, runs a frame, changes something and
 * runs another frame to see the layout catch up. The changes cover activation, destruction, text,
 * element values and the size of a parent. Sizes are read from the RectTransform and positions
 * through Placement, measured from the group's top-left corner. The last test instead forces a
 * rebuild without a frame and checks that idle frames rebuild nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "LayoutTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

using testing::Close;
using testing::Placement;
using testing::UiScene;

// With forced expansion off, children get their preferred size and spare room stays empty, so
// expected positions are plain sums. Other settings keep their defaults, under which the group
// controls child sizes.
LinearLayoutSettings Stacked() {
    LinearLayoutSettings s;
    s.childForceExpandWidth = s.childForceExpandHeight = false;
    return s;
}

// Sets a preferred height and nothing else, which is enough for a group that controls heights to
// size the row.
GameObject& Row(GameObject& parent, const std::string& name, float height) {
    GameObject& o = CreateUiObject(name, &parent);
    o.AddComponent<LayoutElement>().setPreferredHeight(height);
    return o;
}

TEST(LayoutBehaviourTest, InactiveAndIgnoredChildrenAreSkippedAndTurningOnIsSeen) {
    UiScene s(400, 400, false);
    GameObject& list = s.Box("List", {0, 0, 200, 300});
    LinearLayoutSettings settings = Stacked();
    // The bare rows have no preferred height, so the group must leave their heights alone and
    // stack them by the size they already have.
    settings.childControlHeight = false;
    list.AddComponent<VerticalLayoutGroup>().SetSettings(settings);
    // Bare rows: no component of theirs reports being turned on.
    auto bare = [&](const char* name, float height) -> GameObject& {
        GameObject& o = CreateUiObject(name, &list);
        Rt(o).setSizeDelta({100, height});
        return o;
    };
    GameObject& a = bare("A", 20);
    GameObject& b = bare("B", 30);
    GameObject& c = bare("C", 40);
    b.SetActive(false);
    s.Frame();
    // C sits right under A's 20 units, as the inactive B takes no room.
    EXPECT_FLOAT_EQ(Placement(list, c).y, 20);

    b.SetActive(true);  // nothing tells the parent; the rebuilder's watch does
    s.Frame();
    EXPECT_FLOAT_EQ(Placement(list, b).y, 20);
    EXPECT_FLOAT_EQ(Placement(list, c).y, 50);

    // Move and ignore flag are set within the same frame. A frame between them would let the
    // group, still in charge of A, put it back in the column.
    Rt(a).setAnchoredPosition({500, 500});
    a.AddComponent<LayoutElement>().setIgnoreLayout(true);
    s.Frame();
    EXPECT_FLOAT_EQ(Placement(list, b).y, 0);
    EXPECT_FLOAT_EQ(Placement(list, c).y, 30);
    EXPECT_EQ(Rt(a).anchoredPosition(), (Vec2{500, 500})) << "an ignored child is left alone";

    // Removal is immediate, so one frame is enough here, unlike with Destroy, which frees the
    // object at the end of a frame.
    DestroyImmediate(&b);
    s.Frame();
    EXPECT_FLOAT_EQ(Placement(list, c).y, 0);
}

// Follows the width of one label through four states: the text's own width, an element that
// overrides it, that element disabled, and the element asking for a flexible share.
TEST(LayoutBehaviourTest, LayoutElementOutranksTheTextItSits) {
    UiScene s(400, 400, false);
    GameObject& row = s.Box("Row", {0, 0, 400, 50});
    row.AddComponent<HorizontalLayoutGroup>().SetSettings(Stacked());
    GameObject& label = CreateUiObject("Label", &row);
    auto& text = label.AddComponent<Text>();
    text.setWrap(false);
    text.setText("Gold");
    // Has neither text nor an element, so it takes no width and its x shows where the label ends.
    GameObject& after = CreateUiObject("After", &row);
    s.Frame();
    float natural = Rt(label).size().x;
    EXPECT_GT(natural, 20);
    EXPECT_LT(natural, 100);
    EXPECT_FLOAT_EQ(Placement(row, after).x, natural);

    auto& element = label.AddComponent<LayoutElement>();
    element.setPreferredWidth(150);
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(label).size().x, 150);

    // A disabled element must stop counting, which gives the label its text width again.
    element.setEnabled(false);
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(label).size().x, natural);

    element.setEnabled(true);
    // Setting -1 clears the preferred width, so the 150 from before no longer applies and only the
    // flexible weight is left.
    element.setPreferredWidth(-1);
    element.setFlexibleWidth(1);  // takes what the row has left
    s.Frame();
    // The empty neighbour takes nothing, so the label grows to the full 400.
    EXPECT_FLOAT_EQ(Rt(label).size().x, 400);
}

TEST(LayoutBehaviourTest, FitterFollowsTheText) {
    UiScene s(400, 400, false);
    GameObject& label = s.Box("Label", {0, 0, 10, 10});
    auto& text = label.AddComponent<Text>();
    // Without wrapping, a longer text changes the width and keeps a single line, which the height
    // check below relies on.
    text.setWrap(false);
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.setHorizontalFit(FitMode::PreferredSize);
    fitter.setVerticalFit(FitMode::PreferredSize);
    text.setText("Hi");
    s.Frame();
    Vec2 small = Rt(label).size();
    EXPECT_GT(small.x, 5);
    EXPECT_GT(small.y, 10);

    text.setText("Hello there, farmer");
    s.Frame();
    EXPECT_GT(Rt(label).size().x, small.x * 3);
    EXPECT_FLOAT_EQ(Rt(label).size().y, small.y) << "one line either way";

    fitter.setHorizontalFit(FitMode::Unconstrained);
    // The size is set after the axis is released; while the fitter still drove the width, the next
    // frame would replace the 33.
    Rt(label).SetSizeWithCurrentAnchors(Axis::Horizontal, 33);
    text.setText("Hi");
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(label).size().x, 33) << "an unconstrained axis is left alone";
}

// Height depends on width here: the column has to settle the label's 120 units first, and only
// then can the text tell how many lines it needs.
TEST(LayoutBehaviourTest, WrappedTextIsAsTallAsItsLinesAtTheGivenWidth) {
    UiScene s(400, 400, false);
    GameObject& column = s.Box("Column", {0, 0, 120, 400});
    LinearLayoutSettings settings = Stacked();
    settings.childControlWidth = true;
    settings.childForceExpandWidth = true;
    column.AddComponent<VerticalLayoutGroup>().SetSettings(settings);
    GameObject& label = CreateUiObject("Label", &column);
    auto& text = label.AddComponent<Text>();
    text.setText("One");
    GameObject& below = CreateUiObject("Below", &column);
    s.Frame();
    float oneLine = Rt(label).size().y;
    EXPECT_FLOAT_EQ(Rt(label).size().x, 120);

    text.setText("Seeds grow into plants when they are watered every day");
    s.Frame();
    // More than two and a half lines' height means at least three lines, without tying the test to
    // exact font metrics.
    EXPECT_GT(Rt(label).size().y, oneLine * 2.5f);
    // The next child starts where the taller label ends, so the new height reached the stacking as
    // well.
    EXPECT_FLOAT_EQ(Placement(column, below).y, Rt(label).size().y);
}

TEST(LayoutBehaviourTest, FittedColumnGrowsAndShrinksWithItsRows) {
    UiScene s(400, 400, false);
    GameObject& content = s.Box("Content", {0, 0, 200, 0});
    LinearLayoutSettings settings = Stacked();
    settings.spacing = 4;
    settings.padding = {0, 0, 6, 6};
    content.AddComponent<VerticalLayoutGroup>().SetSettings(settings);
    content.AddComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        Row(content, "Row" + std::to_string(i), 25);
    s.Frame();
    // Padding 6 above and 6 below, three rows and two gaps: 12 + 75 + 8 = 95.
    EXPECT_FLOAT_EQ(Rt(content).size().y, 12 + 3 * 25 + 2 * 4);

    Destroy(content.Find("Row1"));
    s.Frame();  // freed at the end of this frame
    s.Frame();
    // One row and one gap fewer: 12 + 50 + 4 = 66.
    EXPECT_FLOAT_EQ(Rt(content).size().y, 12 + 2 * 25 + 4);
}

TEST(LayoutBehaviourTest, StretchedGroupFollowsItsParentsSize) {
    UiScene s(400, 400, false);
    GameObject& panel = s.Box("Panel", {0, 0, 300, 100});
    GameObject& row = CreateUiObject("Row", &panel);
    // Anchored to the panel with a margin of 10 on each side, so the row is 300 - 20 = 280 wide
    // and each half gets 140.
    Rt(row).StretchToParent(10, 10, 10, 10);
    row.AddComponent<HorizontalLayoutGroup>();  // share the width equally
    GameObject& left = CreateUiObject("Left", &row);
    GameObject& right = CreateUiObject("Right", &row);
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(left).size().x, 140);

    // Only the panel is changed. The row's width follows through its anchors to 480, and its group
    // must notice that and lay out again.
    Rt(panel).setSizeDelta({500, 100});
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(left).size().x, 240);
    EXPECT_FLOAT_EQ(Placement(row, right).x, 240);
}

// Covers two directions at once: a height that travels up from a cell through its row to the outer
// column, and a width that travels down through a container without a layout.
TEST(LayoutBehaviourTest, NestedGroupsAndALayoutBelowAPlainContainer) {
    UiScene s(400, 400, false);
    GameObject& outer = s.Box("Outer", {0, 0, 300, 300});
    LinearLayoutSettings column = Stacked();
    column.childForceExpandWidth = true;
    outer.AddComponent<VerticalLayoutGroup>().SetSettings(column);

    // A row sized by its children.
    GameObject& row = CreateUiObject("Row", &outer);
    // The row has no height of its own; its group reports the tallest child's preferred height,
    // the cell's 35, to the outer column.
    row.AddComponent<HorizontalLayoutGroup>().SetSettings(Stacked());
    GameObject& cell = CreateUiObject("Cell", &row);
    cell.AddComponent<LayoutElement>().setPreferredHeight(35);

    // A plain container with a layout of its own inside.
    GameObject& box = Row(outer, "Box", 50);
    GameObject& inner = CreateUiObject("Inner", &box);
    // The inner group gets its size from anchors and not from a parent group, so it has to react
    // when the box is resized.
    Rt(inner).StretchToParent();
    inner.AddComponent<HorizontalLayoutGroup>();
    GameObject& half = CreateUiObject("Half", &inner);
    CreateUiObject("OtherHalf", &inner);
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(row).size().y, 35);
    EXPECT_FLOAT_EQ(Placement(outer, box).y, 35);
    EXPECT_FLOAT_EQ(Rt(half).size().x, 150);

    cell.GetComponent<LayoutElement>()->setPreferredHeight(45);
    // The cell's height and the outer width change before the same frame, so a single frame must
    // bring both through every level.
    Rt(outer).setSizeDelta({200, 300});
    s.Frame();
    EXPECT_FLOAT_EQ(Placement(outer, box).y, 45);
    EXPECT_FLOAT_EQ(Rt(half).size().x, 100) << "the inner layout saw its container resize";
}

TEST(LayoutBehaviourTest, ForceRebuildLaysOutAtOnceAndCleanFramesCostNothing) {
    UiScene s(400, 400, false);
    GameObject& list = s.Box("List", {0, 0, 200, 300});
    list.AddComponent<VerticalLayoutGroup>().SetSettings(Stacked());
    Row(list, "A", 20);
    s.Frame();
    GameObject& b = Row(list, "B", 30);
    // Runs the layout inside the call, so the position and preferred height below are valid before
    // the next frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(list));
    EXPECT_FLOAT_EQ(Placement(list, b).y, 20) << "no frame needed";
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(Rt(list)), 50);

    // Lets any layout still marked after the forced rebuild finish first, so the count taken next
    // is a settled starting point.
    s.Frame();
    auto& rebuilder = LayoutRebuilder::Current();
    int64_t before = rebuilder.rebuildCount();
    s.test.Frames(10);
    // Ten frames without a change must leave the count as it was; a layout that kept marking
    // itself dirty would show up here.
    EXPECT_EQ(rebuilder.rebuildCount(), before);
    EXPECT_FALSE(rebuilder.hasDirtyLayouts());
}

}  // namespace
}  // namespace engine::ui
