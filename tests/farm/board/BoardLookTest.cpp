#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "farm/board/UIBoxInfoFarmed.h"

namespace boardtest {
namespace {

class BoardLookTest : public BoardTest {
protected:
    void SetUp() override { SetUpBoard(true); }
};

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
        EXPECT_NE(sprites->Get(path), nullptr) << path;
    }
}

TEST_F(BoardLookTest, DemoFarmBoard) {
    ShowBoard();
    Run(1.5);
    Settle();
    Run(0.5);
    Save("board_demo");
    // A card selected: the glow and the tool bar.
    board->uiItemCardFullList[0]->OnBtnSelect();
    Run(1);
    Save("board_demo_selected");
    board->OnBtnHarvestAll();
    ASSERT_TRUE(RunUntil([&] { return !board->uiItemCardFullList[0]->ShowsHarvestSign(); }));
    Run(0.3);
    Save("board_demo_harvest_all");
}

TEST_F(BoardLookTest, EmptyBoardAndTotals) {
    ShowBoard();
    board->LoadFarms(R"({"status":0,"data":[]})");
    Run(0.5);
    Save("board_empty");
    FarmBoardView::FarmedInfoOf(*board)->Show();
    Run(0.5);
    Save("board_totals");
}

}  // namespace
}  // namespace boardtest
