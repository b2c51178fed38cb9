/*
 * Draws a 5000 row list scrolled to its middle and checks single pixels to see that rows land in
 * the right place and are clipped to the view. The list asks Listing for its row count, sizes and
 * cells, and Listing fills cells that the view supplies from one inactive template.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScrollTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/scroll/RecyclingListView.h"

namespace engine::ui {
namespace {

using testing::Near;
using testing::ScrollScene;

class LabelCell : public ListViewCell {
public:
    std::string typeName() const override { return "LabelCell"; }
};

class Listing : public IListViewDataSource {
public:
    explicit Listing(LabelCell& cell) : cell_(cell) {}
    int GetNumberOfCells(RecyclingListView&) override { return 5000; }
    float GetCellViewSize(RecyclingListView&, int) override { return 48; }
    // The view may hand back a cell that showed another row, so the name, colour and text are all
    // set on each call, whatever the cell held before.
    ListViewCell* GetCellView(RecyclingListView& view, int i, int) override {
        LabelCell& cell = view.GetCellView(cell_);
        cell.gameObject().setName("Cell " + std::to_string(i));
        auto* image = cell.gameObject().GetComponent<Image>();
        auto* text = cell.gameObject().Find("Label")->GetComponent<Text>();
        image->setColor(i % 2 ? Color::FromBytes(255, 236, 200) : Color::FromBytes(200, 230, 255));
        text->setText("Row " + std::to_string(i) + (i % 7 == 2 ? "  Lúa nếp" : ""));
        return &cell;
    }

private:
    LabelCell& cell_;
};

TEST(ScrolledListPictureTest, AScrolledListIsClippedToItsView) {
    ScrollScene s(0, true);
    s.background = Color::FromBytes(60, 60, 70);
    GameObject& t = CreateUiObject("Template", s.canvas);
    t.SetActive(false);
    auto& cell = t.AddComponent<LabelCell>();
    t.AddComponent<Image>();
    GameObject& label = CreateUiObject("Label", &t);
    Rt(label).StretchToParent(12, 4, 8, 4);
    auto& text = label.AddComponent<Text>();
    text.setFontSize(20);
    text.setAlignment(TextAnchor::MiddleLeft);
    text.raycastTarget = false;

    auto& list = s.view->AddComponent<RecyclingListView>();
    list.spacing = 4;
    Listing listing(cell);
    list.setDataSource(&listing);
    list.ReloadData();
    // Rows repeat every 52 units, 48 plus the spacing of 4. With 24 units of row 2500 showing, row
    // 2501 covers 28 to 76 below the view's top, which is screen y 48 to 96.
    list.JumpToDataIndex(2500, 0, 0.5f);  // half of row 2500 above the view's top
    s.Frame();
    s.Save("scrolled_list");

    // Canvas y 300 is the view's top: screen row 20. Row 2500 shows its lower half there.
    EXPECT_TRUE(Near(s.Pixel(210, 25), {200, 230, 255, 255})) << "row 2500 (even) at the top";
    EXPECT_TRUE(Near(s.Pixel(120, 10), {60, 60, 70, 255})) << "nothing drawn above the view";
    EXPECT_TRUE(Near(s.Pixel(120, 310), {60, 60, 70, 255})) << "nor below it";
    EXPECT_TRUE(Near(s.Pixel(210, 60), {255, 236, 200, 255})) << "row 2501 below it";
    // Six rows touch the 280 unit view, each with an image and a label, so 13 graphics would do.
    // The limit of 19 allows for nine cells but not for the whole list.
    EXPECT_LE(s.ui->lastDrawnGraphics(), 1 + 2 * 9) << "the view and the cells in view only";
}

}  // namespace
}  // namespace engine::ui
