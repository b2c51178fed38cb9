/*
 * Checks where a grid group puts its cells and how large a size fitter makes it. Each case holds
 * settings, a cell count and the corner expected for each cell; the parameterized test builds that
 * grid, runs one frame so layout happens, and compares every cell through Placement. A separate
 * test adds a fitter and then more cells, to see the group's own size follow the row count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace engine::ui {
namespace {

using testing::Close;
using testing::Placement;
using testing::UiScene;

// The expected list needs at least count entries, since the test indexes it by cell number.
struct GridCase {
    std::string name;
    GridLayoutSettings settings;
    int count;
    std::vector<Vec2> expected;  // cell corners from the group's top-left, y down
    Vec2 groupSize{300, 200};
};

// Starts from 50 x 40 cells with gaps of 10 and 5, then applies the change, so a case can override
// these too. Neighbouring corners are therefore 60 apart across and 45 apart down, which is where
// the numbers in the cases come from.
GridLayoutSettings Grid(auto&& change) {
    GridLayoutSettings s;
    s.cellSize = {50, 40};
    s.spacing = {10, 5};
    change(s);
    return s;
}

std::vector<GridCase> Cases() {
    auto twoColumns = [](GridLayoutSettings& s) {
        s.constraint = GridConstraint::FixedColumnCount;
        s.constraintCount = 2;
    };
    return {
        {"FixedColumns", Grid(twoColumns), 5, {{0, 0}, {60, 0}, {0, 45}, {60, 45}, {0, 90}}},
        {"FixedColumnsFromUpperRight",
         Grid([&](auto& s) {
             twoColumns(s);
             // The corner mirrors the order inside the block of cells, not inside the group: the
             // block stays at the left, 110 wide, so the first cell is at x 60 and not at 250.
             s.startCorner = GridCorner::UpperRight;
         }),
         5,
         {{60, 0}, {0, 0}, {60, 45}, {0, 45}, {60, 90}}},
        {"FixedColumnsFromLowerLeft",
         Grid([&](auto& s) {
             twoColumns(s);
             // Five cells in two columns make three rows, so the first row is the lowest, at 2 *
             // 45 = 90, and the odd cell ends up alone at the top.
             s.startCorner = GridCorner::LowerLeft;
         }),
         5,
         {{0, 90}, {60, 90}, {0, 45}, {60, 45}, {0, 0}}},
        {"FixedRowsVerticalFirst",
         Grid([](auto& s) {
             s.constraint = GridConstraint::FixedRowCount;
             s.constraintCount = 2;
             // Cells run down a column before moving right, so with two rows the fifth cell opens
             // a third column at x 120.
             s.startAxis = GridAxis::Vertical;
         }),
         5,
         {{0, 0}, {0, 45}, {60, 0}, {60, 45}, {120, 0}}},
        {"FlexibleFillsRowsThatFit",
         Grid([](auto&) {}),
         5,
         {{0, 0}, {60, 0}, {0, 45}, {60, 45}, {0, 90}},
         {130, 200}},
        {"MiddleCenterPlacesTheBlock",
         Grid([&](auto& s) {
             twoColumns(s);
             s.childAlignment = TextAnchor::MiddleCenter;
             // Padding is left, right, top, bottom. Across, 300 - 20 leaves 280, so the block
             // starts at 10 + (280 - 110) / 2 = 95; down, it starts at (200 - 85) / 2 = 57.5.
             s.padding = {10, 10, 0, 0};
         }),
         // the block is 110 x 85
         4,
         {{95, 57.5f}, {155, 57.5f}, {95, 102.5f}, {155, 102.5f}}},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GridCase. It makes a failure show the case name in place of raw bytes.
void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

class GridLayoutCases : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayoutCases, PlacesCells) {
    const GridCase& c = GetParam();
    UiScene s(400, 400, false);
    GameObject& group = s.Box("Grid", {0, 0, c.groupSize.x, c.groupSize.y});
    group.AddComponent<GridLayoutGroup>().SetSettings(c.settings);
    std::vector<GameObject*> cells;
    for (int i = 0; i < c.count; ++i)
        cells.push_back(&CreateUiObject("Cell" + std::to_string(i), &group));
    // Cells have no useful position until a frame has run the layout.
    s.Frame();
    for (size_t i = 0; i < cells.size(); ++i) {
        Rect expected{c.expected[i].x, c.expected[i].y, c.settings.cellSize.x,
                      c.settings.cellSize.y};
        Rect got = Placement(group, *cells[i]);
        EXPECT_TRUE(Close(got, expected)) << "cell " << i << ": " << got;
    }
}

// The case name becomes part of the test name, so it must be unique in the list and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layout, GridLayoutCases, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The group starts 10 high, so the expected height can come only from the fitter.
TEST(GridLayoutTest, FitterSizesTheGridToItsRows) {
    UiScene s(400, 400, false);
    GameObject& group = s.Box("Grid", {0, 0, 300, 10});
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.SetSettings(Grid([](auto& g) {
        g.constraint = GridConstraint::FixedColumnCount;
        g.constraintCount = 2;
        g.padding = {0, 0, 8, 2};
    }));
    auto& fitter = group.AddComponent<ContentSizeFitter>();
    fitter.setVerticalFit(FitMode::PreferredSize);
    // With a fixed column count the minimum width already holds both columns: 2 * 50 + 10 = 110,
    // less than the 300 it started with.
    fitter.setHorizontalFit(FitMode::MinSize);
    for (int i = 0; i < 5; ++i)
        CreateUiObject("Cell" + std::to_string(i), &group);
    s.Frame();
    // Five cells in two columns need three rows: top padding 8, three cells, two gaps and bottom
    // padding 2 give 140.
    EXPECT_FLOAT_EQ(Rt(group).size().y, 8 + 3 * 40 + 2 * 5 + 2);
    EXPECT_FLOAT_EQ(Rt(group).size().x, 110);

    // Seven cells need a fourth row, so adding children alone must trigger a new layout and bring
    // the height to 185.
    CreateUiObject("Cell5", &group);
    CreateUiObject("Cell6", &group);
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(group).size().y, 8 + 4 * 40 + 3 * 5 + 2);
}

}  // namespace
}  // namespace engine::ui
