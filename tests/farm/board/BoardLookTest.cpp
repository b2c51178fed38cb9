/*
 * Draws the farm board and judges it by single pixels read back from the rendered frame, next to
 * checks on which objects are active. The main method is contrast: a fixed point must miss a
 * colour before an action and match it afterwards, or the reverse, which ties the change to that
 * action. Order matters, because time has to run between an action and the sample for the new
 * state to be drawn.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "farm/board/UIBoxInfoFarmed.h"

namespace boardtest {
namespace {

class BoardLookTest : public BoardTest {
protected:
    void SetUp() override { SetUpBoard(true); }

    // Each call asks the renderer for the pixels again, so the same point can give another answer
    // after a Run.
    engine::Rgba8 Pixel(int x, int y) { return renderer->ReadPixels().PixelBytesAt(x, y); }
};

// What a pixel of the 540 x 960 frame shows; the pixel is printed either way.
::testing::AssertionResult Looks(bool holds, const char* what, engine::Rgba8 p) {
    // The message goes on successes too, because EXPECT_FALSE fails on a success and prints that
    // message. The int casts make the channels print as numbers, not as characters.
    auto result = holds ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
    return result << what << " at " << int(p.r) << "," << int(p.g) << "," << int(p.b) << ","
                  << int(p.a);
}
::testing::AssertionResult DarkPanel(engine::Rgba8 p) {
    return Looks(p.r < 70 && p.g < 70 && p.b < 90, "dark panel", p);
}
::testing::AssertionResult Gold(engine::Rgba8 p) {
    // Gold and Orange overlap: 240,180,40 passes both. Orange allows more green and blue, so
    // neither test can tell the two colours apart at one point.
    return Looks(p.r > 230 && p.g > 150 && p.g < 200 && p.b < 60, "gold", p);
}
::testing::AssertionResult Orange(engine::Rgba8 p) {
    return Looks(p.r > 200 && p.g > 120 && p.g < 210 && p.b < 90, "orange", p);
}
::testing::AssertionResult Mint(engine::Rgba8 p) {
    return Looks(gametest::Near(p, {0xe8, 0xf5, 0xe9, 255}, 6), "mint", p);
}
::testing::AssertionResult Cream(engine::Rgba8 p) {
    // White passes as well, but the exact mint colour does not: its red is 232 and the bound is
    // above 235.
    return Looks(p.r > 235 && p.g > 235 && p.b > 220, "cream", p);
}

TEST_F(BoardLookTest, EveryBoardPictureLoads) {
    for (const char* path : {FarmBoardView::kCardPanel,
                             FarmBoardView::kCardSlot,
                             FarmBoardView::kGlow,
                             FarmBoardView::kHarvestSign,
                             FarmBoardView::kNewFarm,
                             FarmBoardView::kLeIcon,
                             FarmBoardView::kQbxIcon,
                             FarmBoardView::kHeaderBar,
                             FarmBoardView::kBadge,
                             FarmBoardView::kToolSlot,
                             FarmBoardView::kAddButton,
                             FarmBoardView::kRemoveButton,
                             FarmBoardView::kStopButton,
                             FarmBoardView::kTimePill,
                             FarmBoardView::kEmptyBoard,
                             "farm/tool_small_pot",
                             "farm/tool_pot",
                             "farm/tool_water",
                             "farm/tool_crow",
                             "farm/tool_greenhouse"}) {
        // EXPECT lets the loop go on after a missing picture, so one run names every path that
        // fails.
        EXPECT_NE(sprites->Get(path), nullptr) << path;
    }
}

TEST_F(BoardLookTest, DemoFarmBoard) {
    ShowBoard();
    Run(1.5);
    Settle();
    Run(0.5);
    Save("board_demo");
    ASSERT_FALSE(board->uiItemCardFullList.empty());
    EXPECT_TRUE(board->boxListFarm->activeInHierarchy());
    EXPECT_TRUE(Card(0).ShowsHarvestSign());
    EXPECT_TRUE(DarkPanel(Pixel(280, 250)));  // the first card, beside its plot
    EXPECT_TRUE(Gold(Pixel(260, 357)));       // the coins of its harvest sign
    // These two points are sampled again after the selection, where both must match; without the
    // misses here, the later matches would not prove that selecting drew anything.
    EXPECT_FALSE(Orange(Pixel(17, 300)));     // no glow around it yet
    EXPECT_FALSE(Mint(Pixel(80, 690)));       // nor a tool bar
    // A card selected: the glow and the tool bar.
    board->uiItemCardFullList[0]->OnBtnSelect();
    Run(1);
    Save("board_demo_selected");
    EXPECT_EQ(board->GetFarmSelected(), &Card(0));
    EXPECT_TRUE(board->uiFarmTools->gameObject().activeInHierarchy());
    EXPECT_TRUE(Orange(Pixel(17, 300)));
    EXPECT_TRUE(Mint(Pixel(80, 690)));  // the first tool slot
    board->OnBtnHarvestAll();
    // Waits on the card's state, not a fixed time, then runs a little longer so the drawn frame
    // can follow before the gold point is sampled.
    ASSERT_TRUE(RunUntil([&] { return !board->uiItemCardFullList[0]->ShowsHarvestSign(); }));
    Run(0.3);
    Save("board_demo_harvest_all");
    EXPECT_FALSE(Gold(Pixel(260, 357)));  // the sign is gone
}

TEST_F(BoardLookTest, EmptyBoardAndTotals) {
    ShowBoard();
    // The reply is handed straight to the board, so the empty list does not depend on what the
    // server holds.
    board->LoadFarms(R"({"status":0,"data":[]})");
    Run(0.5);
    Save("board_empty");
    EXPECT_TRUE(board->boxListFarmEmpty->activeInHierarchy());
    EXPECT_FALSE(board->boxListFarm->activeInHierarchy());
    const engine::Rgba8 sky = Pixel(10, 300);
    // Blue must be above 200 here and below 150 at the same point once the popup is open, a drop
    // of more than 50 that shows the dimming.
    EXPECT_GT(sky.b, 200);
    EXPECT_FALSE(Cream(Pixel(450, 450)));  // where the totals' panel will be
    auto* totals = FarmBoardView::FarmedInfoOf(*board);
    ASSERT_TRUE(totals);
    totals->Show();
    Run(0.5);
    Save("board_totals");
    EXPECT_TRUE(totals->gameObject().activeInHierarchy());
    EXPECT_LT(Pixel(10, 300).b, 150);  // the board is dimmed behind the popup
    EXPECT_TRUE(Cream(Pixel(450, 450)));
}

}  // namespace
}  // namespace boardtest
