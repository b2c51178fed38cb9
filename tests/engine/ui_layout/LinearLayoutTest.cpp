/*
 * Checks how horizontal and vertical groups size and place their children, using a table of cases.
 * A case gives the direction, settings, children and the expected rectangles; one parameterized
 * test turns each child description into an object with a LayoutElement, runs a frame and compares
 * the results. The cases move from equal sharing through too little room, flexible weights and
 * uncontrolled sizes to reversed and scaled children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

using testing::Close;
using testing::Placement;
using testing::UiScene;

// A value of -1 means the child states no such wish. The size field is its starting size, which
// decides the outcome only along axes where the group doesn't control sizes.
struct Child {
    float prefW = -1, prefH = -1;
    float minW = -1, minH = -1;
    float flexW = -1, flexH = -1;
    Vec2 size{100, 100};
    float scale = 1;
};

// Needs one expected rectangle for each child, in child order and not in order of position.
struct LinearCase {
    std::string name;
    bool vertical;
    LinearLayoutSettings settings;
    std::vector<Child> children;
    std::vector<Rect> expected;  // from the group's top-left corner, y down
    Vec2 groupSize{300, 200};
};

// Turns forced expansion off so children keep their preferred size; the default settings stretch
// them to fill the group, as the first case shows.
LinearLayoutSettings Fixed() {
    LinearLayoutSettings s;
    s.childForceExpandWidth = s.childForceExpandHeight = false;
    return s;
}

// Takes the settings by value and returns the changed copy, so a case can be written as a single
// expression.
LinearLayoutSettings With(LinearLayoutSettings s, auto&& change) {
    change(s);
    return s;
}

const Child k50{.prefW = 50, .prefH = 40}, k60{.prefW = 60, .prefH = 40},
    k70{.prefW = 70, .prefH = 40};

// Too little room: in ShortOfSpace the minimums add up to 60 and the preferred widths to 180, so a
// group of 100 is (100 - 60) / (180 - 60) = 1/3 of the way, and each child gets 20 + 40 / 3 =
// 33.333. In BelowMinimum even the minimums need 80 of the 50 available, so the children keep 40
// each and run past the edge.
std::vector<LinearCase> Cases() {
    // Spare room: flexible weights 1, 2 and 1 split 300 into 75, 150 and 75. VerticalExpandBoth
    // has 200 - 80 = 120 left and adds 60 to each height, giving 80 and 120. Reversing puts the
    // last child first, so k70 is at 0, k60 at 70 and k50 at 130. With child scale counted, a
    // preferred 50 x 40 at scale 2 takes up 100 x 80.
    return {
        {"EqualShareWhenAllExpand",
         false,
         {},
         {{}, {}, {}},
         {{0, 0, 100, 200}, {100, 0, 100, 200}, {200, 0, 100, 200}}},
        {"PaddingSpacingAndExpandWidthOnly",
         false,
         With(Fixed(),
              [](auto& s) {
                  // Padding is left, right, top, bottom. The spare width is 300 - 30 of padding -
                  // 12 of spacing - 180 of preferred widths = 78.
                  s.padding = {10, 20, 5, 15};
                  s.spacing = 6;
                  // Only the width expands, so heights stay at the preferred 40.
                  s.childForceExpandWidth = true;
              }),
         {k50, k60, k70},
         // 78 spare units shared by three: each preferred width + 26
         {{10, 5, 76, 40}, {92, 5, 86, 40}, {184, 5, 96, 40}}},
        {"MiddleCenterPlacesTheRow",
         false,
         With(Fixed(),
              [](auto& s) {
                  s.spacing = 10;
                  // The row is 180 plus two gaps of 10, so it starts at (300 - 200) / 2 = 50; each
                  // child is centred down at (200 - 40) / 2 = 80.
                  s.childAlignment = TextAnchor::MiddleCenter;
              }),
         {k50, k60, k70},
         {{50, 80, 50, 40}, {110, 80, 60, 40}, {180, 80, 70, 40}}},
        {"LowerRightPlacesTheRow",
         false,
         With(Fixed(), [](auto& s) { s.childAlignment = TextAnchor::LowerRight; }),
         {k50, k60, k70},
         {{120, 160, 50, 40}, {170, 160, 60, 40}, {230, 160, 70, 40}}},
        {"ShortOfSpaceLerpsFromMinToPreferred",
         false,
         Fixed(),
         {{.prefW = 60, .prefH = 10, .minW = 20},
          {.prefW = 60, .prefH = 10, .minW = 20},
          {.prefW = 60, .prefH = 10, .minW = 20}},
         // a third of the way from 20 to 60
         {{0, 0, 33.333f, 10}, {33.333f, 0, 33.333f, 10}, {66.667f, 0, 33.333f, 10}},
         {100, 50}},
        {"BelowMinimumKeepsMinimum",
         false,
         Fixed(),
         {{.prefW = 60, .minW = 40}, {.prefW = 60, .minW = 40}},
         {{0, 0, 40, 0}, {40, 0, 40, 0}},
         {50, 50}},
        {"FlexibleWeightsShareTheSurplus",
         false,
         Fixed(),
         {{.flexW = 1}, {.flexW = 2}, {.flexW = 1}},
         {{0, 0, 75, 0}, {75, 0, 150, 0}, {225, 0, 75, 0}}},
        {"FlexibleAcrossFillsTheHeight",
         false,
         Fixed(),
         {{.prefW = 50, .prefH = 40, .flexH = 1}, k50},
         {{0, 0, 50, 200}, {50, 0, 50, 40}}},
        {"WithoutControlOnlyMoves",
         false,
         With(Fixed(),
              [](auto& s) {
                  s.childControlWidth = s.childControlHeight = false;
                  // Across the row each child is aligned by its own height: 30 gives y 85 and 60
                  // gives y 70. Along it they follow one another at 0, 40 and 90.
                  s.childAlignment = TextAnchor::MiddleLeft;
              }),
         {{.size = {40, 30}}, {.size = {50, 60}}, {.size = {60, 30}}},
         {{0, 85, 40, 30}, {40, 70, 50, 60}, {90, 85, 60, 30}}},
        {"ExpandWithoutControlSpreadsSlots",
         false,
         With(LinearLayoutSettings{},
              [](auto& s) {
                  // Starts from the defaults and not from Fixed(), because expansion has to stay
                  // on. It widens the slots, while the children keep their own size.
                  s.childControlWidth = s.childControlHeight = false;
                  // Each child sits (150 - 40) / 2 = 55 into its slot, at 55 and 150 + 55 = 205.
                  s.childAlignment = TextAnchor::UpperCenter;
              }),
         {{.size = {40, 30}}, {.size = {40, 30}}},
         // two slots of 150, each child centred in its slot
         {{55, 0, 40, 30}, {205, 0, 40, 30}}},
        {"ReverseArrangement",
         false,
         With(Fixed(), [](auto& s) { s.reverseArrangement = true; }),
         {k50, k60, k70},
         {{130, 0, 50, 40}, {70, 0, 60, 40}, {0, 0, 70, 40}}},
        {"ChildScaleCounts",
         false,
         With(Fixed(), [](auto& s) { s.childScaleWidth = s.childScaleHeight = true; }),
         {{.prefW = 50, .prefH = 40, .scale = 2}, k50},
         {{0, 0, 100, 80}, {100, 0, 50, 40}}},
        {"VerticalPaddingSpacing",
         true,
         With(Fixed(),
              [](auto& s) {
                  s.padding = {4, 6, 10, 0};
                  // The second child starts at 10 + 30 + 5 = 45, and both keep their preferred
                  // width at the left padding of 4.
                  s.spacing = 5;
              }),
         {{.prefW = 80, .prefH = 30}, {.prefW = 120, .prefH = 50}},
         {{4, 10, 80, 30}, {4, 45, 120, 50}}},
        {"VerticalExpandBoth",
         true,
         {},
         {{.prefH = 20}, {.prefH = 60}},
         // 120 spare units: 60 each
         {{0, 0, 300, 80}, {0, 80, 300, 120}}},
        {"VerticalLowerCenter",
         true,
         With(Fixed(), [](auto& s) { s.childAlignment = TextAnchor::LowerCenter; }),
         {{.prefW = 100, .prefH = 20}, {.prefW = 50, .prefH = 30}},
         {{100, 150, 100, 20}, {125, 170, 50, 30}}},
    };
}

// Must stay in the namespace of LinearCase for GoogleTest to find it when it prints a failing
// case.
void PrintTo(const LinearCase& c, std::ostream* out) {
    *out << c.name;
}

class LinearLayoutCases : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearLayoutCases, PlacesChildren) {
    const LinearCase& c = GetParam();
    UiScene s(400, 400, false);
    GameObject& group = s.Box("Group", {0, 0, c.groupSize.x, c.groupSize.y});
    // The base pointer lets both directions share the rest of the test, since the settings belong
    // to the common base class.
    LinearLayoutGroup* layout = nullptr;
    if (c.vertical) {
        layout = &group.AddComponent<VerticalLayoutGroup>();
    } else {
        layout = &group.AddComponent<HorizontalLayoutGroup>();
    }
    layout->SetSettings(c.settings);
    std::vector<GameObject*> children;
    for (size_t i = 0; i < c.children.size(); ++i) {
        const Child& wanted = c.children[i];
        GameObject& o = CreateUiObject("Child" + std::to_string(i), &group);
        // The default 100 x 100 differs from what controlled cases expect, so a group that failed
        // to set sizes would be caught.
        Rt(o).setSizeDelta(wanted.size);
        Rt(o).setLocalScale({wanted.scale, wanted.scale, 1});
        auto& e = o.AddComponent<LayoutElement>();
        // Unset values are passed on as -1, so every child has an element and differs only in its
        // numbers.
        e.setPreferredWidth(wanted.prefW);
        e.setPreferredHeight(wanted.prefH);
        e.setMinWidth(wanted.minW);
        e.setMinHeight(wanted.minH);
        e.setFlexibleWidth(wanted.flexW);
        e.setFlexibleHeight(wanted.flexH);
        children.push_back(&o);
    }
    s.Frame();
    for (size_t i = 0; i < children.size(); ++i) {
        Rect got = Placement(group, *children[i]);
        EXPECT_TRUE(Close(got, c.expected[i])) << "child " << i << ": " << got;
    }
}

// Case names end up in the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Layout, LinearLayoutCases, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::ui
