/*
 * Checks that a long list keeps cells just for the rows near the viewport and reuses them while it
 * scrolls. The list asks its data source for a count, sizes and cells; the source gets a cell from
 * the list by naming a template, fills it in and returns it. The test source records every
 * request, so tests can compare what was asked with the visible range and with the number of cells
 * made. Reloads, jumps, several templates, a destroyed source and a horizontal list follow.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ScrollTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/scroll/RecyclingListView.h"

namespace engine::ui {
namespace {

using testing::ScrollScene;

class RowCell : public ListViewCell {
public:
    // The row this cell was last filled for, which tells a refilled cell from one that still shows
    // its old row.
    int shown = -1;
    std::string typeName() const override { return "RowCell"; }
};

class OtherCell : public ListViewCell {
public:
    std::string typeName() const override { return "OtherCell"; }
};

// Rows of `height` (every third one `tallHeight` when set), cells named "Cell N".
class Rows : public IListViewDataSource {
public:
    // Holds a reference to the template without owning it, so the template must outlive the
    // source.
    Rows(RowCell& cell, int count) : cell_(cell), count(count) {}

    int GetNumberOfCells(RecyclingListView&) override { return count; }
    float GetCellViewSize(RecyclingListView&, int i) override {
        ++sizeCalls;
        // Zero turns tall rows off; otherwise rows 0, 3, 6 and so on use tallHeight.
        return tallHeight > 0 && i % 3 == 0 ? tallHeight : height;
    }
    ListViewCell* GetCellView(RecyclingListView& view, int i, int) override {
        asked.push_back(i);
        // A row is asked for only while it meets the viewport and its margins.
        float start = view.GetScrollPositionForDataIndex(i);
        // The extra argument 1 asks for the row's far edge, where the call above gives its near
        // edge.
        float end = view.GetScrollPositionForDataIndex(i, 1);
        float from = view.scrollPosition() - view.lookAheadBefore;
        // 280 is the viewport's height, so outOfView has meaning only for vertical lists.
        float to = view.scrollPosition() + 280 + view.lookAheadAfter;
        // Counts a needless request and carries on, so a test can scroll far and check the total
        // once at the end.
        if (end <= from || start >= to) ++outOfView;
        ListViewCell* cell = nullptr;
        if (other && i % 2 == 1) {
            // The list hands back a pooled cell made from this template, or a new one.
            cell = &view.GetCellView(*other);
        } else {
            RowCell& row = view.GetCellView(cell_);
            row.shown = i;
            cell = &row;
        }
        // Set on each request, because a reused cell still carries the name of its earlier row.
        cell->gameObject().setName("Cell " + std::to_string(i));
        return cell;
    }

    RowCell& cell_;
    OtherCell* other = nullptr;
    int count;
    float height = 40;
    float tallHeight = 0;
    std::vector<int> asked;
    int outOfView = 0;
    int sizeCalls = 0;
};

struct ListScene : ScrollScene {
    explicit ListScene(int rows, bool draw = false) : ScrollScene(0, draw) {
        // The template sits under the canvas and not under the content, so made() doesn't count
        // it; it is inactive so that it isn't shown itself.
        GameObject& t = CreateUiObject("RowTemplate", canvas);
        t.SetActive(false);
        cellTemplate = &t.AddComponent<RowCell>();
        list = &view->AddComponent<RecyclingListView>();
        source = std::make_unique<Rows>(*cellTemplate, rows);
        list->setDataSource(source.get());
        // The first load happens here, so a test starts with the cells for the top of the list
        // already made and the requests recorded.
        list->ReloadData();
    }

    // Cells made so far (the content's children).
    int made() const { return content->childCount(); }

    RowCell* cellTemplate = nullptr;
    RecyclingListView* list = nullptr;
    std::unique_ptr<Rows> source;
};

// Collects the objects behind the visible rows, so that two moments can be compared by identity.
// An empty list has start index -1, which ends the loop at once.
std::set<GameObject*> Shown(RecyclingListView& list) {
    std::set<GameObject*> shown;
    for (int i = list.startDataIndex(); i >= 0 && i <= list.endDataIndex(); ++i)
        shown.insert(&list.GetCellViewAtDataIndex(i)->gameObject());
    return shown;
}

TEST(RecyclingListViewTest, FiveThousandRowsKeepCellsOnlyForTheRowsInView) {
    ListScene s(5000);
    EXPECT_EQ(s.list->numberOfCells(), 5000);
    EXPECT_FLOAT_EQ(Rt(*s.content).size().y, 5000 * 40);
    // 280 of view and 20 below it: rows 0..7.
    EXPECT_EQ(s.list->startDataIndex(), 0);
    // The range reaches to 280 + 20 = 300: row 7 starts at 280 and is in, row 8 starts at 320 and
    // is out.
    EXPECT_EQ(s.list->endDataIndex(), 7);
    EXPECT_EQ(s.list->activeCellCount(), 8);
    EXPECT_EQ(s.made(), 8);
    EXPECT_EQ(s.source->asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.source->sizeCalls, 5000) << "every row's size once";

    RowCell* third = dynamic_cast<RowCell*>(s.list->GetCellViewAtDataIndex(3));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->shown, 3);
    EXPECT_EQ(third->name(), "Cell 3");
    // Rows go down from the top of the content, so positions are negative: 3 * 40 = 120 below it.
    EXPECT_EQ(Rt(third->gameObject()).anchoredPosition().y, -120);
    EXPECT_EQ(Rt(third->gameObject()).size(), (Vec2{200, 40}));
    EXPECT_TRUE(third->active());
}

TEST(RecyclingListViewTest, ScrollingReusesTheSameCells) {
    ListScene s(5000);
    std::set<GameObject*> first = Shown(*s.list);
    s.source->asked.clear();

    // With the margins the range is 3980..4300. Row 99 ends at 4000 and row 107 starts at 4280, so
    // nine rows meet it, one more than at the top, where nothing lies above.
    s.list->setScrollPosition(4000);  // rows 100..107 plus the one above
    EXPECT_EQ(s.list->startDataIndex(), 99);
    EXPECT_EQ(s.list->endDataIndex(), 107);
    EXPECT_EQ(s.source->asked, (std::vector<int>{99, 100, 101, 102, 103, 104, 105, 106, 107}));
    EXPECT_EQ(s.made(), 9) << "one more cell than before, the rest reused";
    int reused = 0;
    for (GameObject* o : Shown(*s.list))
        reused += first.count(o) ? 1 : 0;
    EXPECT_EQ(reused, 8);
    EXPECT_EQ(s.list->GetCellViewAtDataIndex(100)->name(), "Cell 100");
    EXPECT_EQ(Rt(s.list->GetCellViewAtDataIndex(100)->gameObject()).anchoredPosition().y, -4000);

    // Dragging and flinging over thousands of rows makes no new cells.
    s.source->asked.clear();
    // Each drag moves the pointer up by 260 units, more than six rows, and the run afterwards lets
    // the movement play out.
    for (int i = 0; i < 4; ++i)
        s.driver.Drag({120, 290}, {120, 30});
    s.test.Run(2.0);
    EXPECT_GT(s.list->startDataIndex(), 110);
    EXPECT_LE(s.made(), 10);
    EXPECT_FALSE(s.source->asked.empty());
    EXPECT_EQ(s.source->outOfView, 0) << "the delegate is asked only for rows in view";
    // A cell is either in use or in the pool, so the two counts together must match all the cells
    // made.
    EXPECT_EQ(s.list->activeCellCount() + s.list->pooledCellCount(), s.made());
    for (int i = 0; i < s.content->childCount(); ++i) {
        auto* cell = s.content->child(i).GetComponent<RowCell>();
        EXPECT_EQ(cell->active(), s.content->child(i).activeSelf()) << "pooled cells are off";
    }
}

TEST(RecyclingListViewTest, IdleFramesAskNothing) {
    ListScene s(5000);
    s.list->setScrollPosition(1234);
    // One frame after the jump takes care of any work it left, so the twenty that follow are truly
    // idle.
    s.Frame();
    size_t asked = s.source->asked.size();
    s.test.Frames(20);
    EXPECT_EQ(s.source->asked.size(), asked);
}

TEST(RecyclingListViewTest, ReloadAfterAppendingKeepsTheOldEndInView) {
    ListScene s(51);                    // a page of 50 and a loading row
    // Lines up the row's end with the viewport's end, which for the last row is the end of the
    // list: 2040 - 280 = 1760.
    s.list->JumpToDataIndex(50, 1, 1);  // the loading row at the bottom
    EXPECT_NEAR(s.list->scrollPosition(), 51 * 40 - 280, 0.01f);
    EXPECT_NEAR(s.list->normalizedScrollPosition(), 1, 1e-5f);

    s.source->count = 101;
    s.source->asked.clear();
    // The argument is a fraction of the scrollable length, now 101 * 40 - 280 = 3760, which puts
    // the position near 1898.6, a little past the old end.
    s.list->ReloadData(51.f / 101.f);
    float expected = 51.f / 101.f * (101 * 40 - 280);
    EXPECT_NEAR(s.list->scrollPosition(), expected, 0.01f);
    // The margin above brings in rows that end after 1878.6, so the first is 1878.6 / 40, rounded
    // down to 46.
    EXPECT_EQ(s.list->startDataIndex(), static_cast<int>((expected - 20) / 40));
    EXPECT_EQ(s.source->asked.front(), s.list->startDataIndex()) << "the new rows in view";
    EXPECT_EQ(s.made(), 9) << "the cells came back from the pool";

    // Three rows take 120 of the 280 in view, so there is nothing to scroll and all of them are
    // active.
    s.source->count = 3;
    s.list->ReloadData(0);
    EXPECT_EQ(s.list->scrollPosition(), 0);
    EXPECT_EQ(s.list->activeCellCount(), 3);
    EXPECT_EQ(s.list->scrollSize(), 0);
    s.source->count = 0;
    // An empty list has no length to take half of; it must end up with no cells and a start index
    // of -1.
    s.list->ReloadData(0.5f);
    EXPECT_EQ(s.list->activeCellCount(), 0);
    EXPECT_EQ(s.list->startDataIndex(), -1);
}

TEST(RecyclingListViewTest, RowsOfDifferentSizesAndJumps) {
    ListScene s(300);
    s.source->tallHeight = 100;
    s.list->spacing = 10;
    s.list->paddingStart = 5;
    // Spacing and padding are plain fields, so new values take effect through a reload, which also
    // asks for the sizes again.
    s.list->ReloadData();
    // Rows 0 (100), 1 (40), 2 (40), 3 (100)...: each group of three takes 210.
    EXPECT_FLOAT_EQ(s.list->GetScrollPositionForDataIndex(3), 5 + 210);
    // Start padding 5, row 0's 100 and one gap of 10 put row 1 at 115.
    EXPECT_FLOAT_EQ(Rt(s.list->GetCellViewAtDataIndex(1)->gameObject()).anchoredPosition().y, -115);
    s.list->JumpToDataIndex(30);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), 5 + 10 * 210);
    // Row 29 ends one gap of 10 before row 30, inside the 20 units kept above the view.
    EXPECT_EQ(s.list->startDataIndex(), 29) << "the row above is within the margin";

    s.list->ScrollToDataIndex(60, 0.5f);
    // Half of the scroll's 0.5 seconds, so the position must lie strictly between both rows. The
    // 0.35 run later goes past the end of the movement.
    s.test.Run(0.25);
    float midway = s.list->scrollPosition();
    EXPECT_GT(midway, 5 + 10 * 210);
    EXPECT_LT(midway, 5 + 20 * 210);
    s.test.Run(0.35);
    EXPECT_FALSE(s.list->isScrollingTo());
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), 5 + 20 * 210);
    EXPECT_EQ(dynamic_cast<RowCell*>(s.list->GetCellViewAtDataIndex(60))->shown, 60);

    s.list->JumpToDataIndex(299, 1, 1);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), s.list->scrollSize());
    // An index far past the last row must stop at the end of the list, not scroll beyond it.
    s.list->JumpToDataIndex(100000);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), s.list->scrollSize()) << "kept in range";
}

TEST(RecyclingListViewTest, EachTemplateHasItsOwnPool) {
    ListScene s(5000);
    GameObject& t = CreateUiObject("OtherTemplate", s.canvas);
    t.SetActive(false);
    // From here on odd rows use the second template, and the reload replaces the cells that were
    // loaded from the first one.
    s.source->other = &t.AddComponent<OtherCell>();
    s.list->ReloadData();
    for (int step = 0; step < 30; ++step) {
        // Steps of 57 don't match the row height of 40, so the view's edges cut rows at different
        // places and the number of visible rows varies.
        s.list->setScrollPosition(float(step) * 57);
        for (int i = s.list->startDataIndex(); i <= s.list->endDataIndex(); ++i) {
            ListViewCell* cell = s.list->GetCellViewAtDataIndex(i);
            bool odd = i % 2 == 1;
            EXPECT_EQ(dynamic_cast<OtherCell*>(cell) != nullptr, odd) << "row " << i;
        }
    }
    int rows = 0, others = 0;
    for (int i = 0; i < s.content->childCount(); ++i) {
        rows += s.content->child(i).GetComponent<RowCell>() ? 1 : 0;
        others += s.content->child(i).GetComponent<OtherCell>() ? 1 : 0;
    }
    // Even rows alone never need eight cells at once, so the first load's cells cover them and the
    // count must not grow.
    EXPECT_EQ(rows, 8) << "the eight from the first load, no more";
    EXPECT_LE(others, 5) << "at most the odd rows of one view";
}

TEST(RecyclingListViewTest, ADestroyedDataSourceIsForgotten) {
    ListScene s(0);
    // A source that is also a component, so its life ends with its object, while the list still
    // points to it.
    struct SourceComponent : Component, IListViewDataSource {
        RowCell* cell = nullptr;
        int GetNumberOfCells(RecyclingListView&) override { return 100; }
        float GetCellViewSize(RecyclingListView&, int) override { return 40; }
        ListViewCell* GetCellView(RecyclingListView& view, int, int) override {
            return &view.GetCellView(*cell);
        }
    };
    GameObject& owner = CreateUiObject("Owner", s.canvas);
    auto& source = owner.AddComponent<SourceComponent>();
    source.cell = s.cellTemplate;
    s.list->setDataSource(&source);
    s.list->ReloadData();
    EXPECT_EQ(s.list->activeCellCount(), 8);
    // The list must drop its pointer at once, without waiting for a frame, as the reload below
    // would otherwise call into a destroyed object.
    DestroyImmediate(&owner);
    EXPECT_EQ(s.list->dataSource(), nullptr);
    // Reloading without a source must act like a list of zero rows and release the eight cells.
    s.list->ReloadData();
    EXPECT_EQ(s.list->activeCellCount(), 0);
}

TEST(RecyclingListViewTest, HorizontalListPlacesCellsAcross) {
    ListScene s(1000);
    // The list's direction and the scroll view's axes are separate settings and have to agree
    // before the reload places the cells.
    s.list->direction = ListDirection::Horizontal;
    s.scroll->horizontal = true;
    s.scroll->vertical = false;
    s.list->ReloadData();
    // 200 wide view and 20 beyond: rows 0..5.
    EXPECT_EQ(s.list->endDataIndex(), 5);
    RectTransform& second = Rt(s.list->GetCellViewAtDataIndex(1)->gameObject());
    EXPECT_EQ(second.anchoredPosition().x, 40);
    // Row size now applies across, while the cell fills the view's full height of 280.
    EXPECT_EQ(second.size(), (Vec2{40, 280}));
    s.driver.Drag({200, 160}, {50, 160}, false);
    EXPECT_NEAR(s.list->scrollPosition(), 125, 0.5f);
    // The margin before the view starts at 125 - 20 = 105, which falls in row 2, covering 80..120.
    EXPECT_EQ(s.list->startDataIndex(), 2);
}

}  // namespace
}  // namespace engine::ui
