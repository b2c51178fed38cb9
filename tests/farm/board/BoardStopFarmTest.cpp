// Stopping a live farm from the drawn board: the card's stop control takes the pointer, the
// confirm popup's button too, and the stand-in stops that farm.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/ui/UiTestDriver.h"

namespace boardtest {
namespace {

class BoardStopFarmTest : public BoardTest {
protected:
    void SetUp() override { SetUpBoard(true); }
};

TEST_F(BoardStopFarmTest, APlayerStopsALiveFarmWithThePointer) {
    ShowBoard();
    Run(1);
    Settle();
    engine::ui::UiTestDriver pointer(*test);
    const auto tap = [&](engine::GameObject& object) {
        engine::Vec2 centre;
        const auto reachable = pointer.CheckClickable(object, &centre);
        ASSERT_TRUE(reachable) << object.name() << ": " << reachable;
        pointer.Click(centre);
    };

    // The first card on screen is a live farm, and its stop control is drawn on it.
    UIItemCardFull& card = Card(0);
    ASSERT_TRUE(card.HasRecord() && card.data->HasPlant());
    ASSERT_NE(card.data->stage, "cancelled");
    const std::string farmId = card.Id;
    ASSERT_TRUE(card.btnStopFarm->activeInHierarchy());
    Save("board_stop_control");
    for (int i = 0; i < FarmBoardView::kCards; ++i) {
        const auto& other = Card(i);
        if (!other.gameObject().activeSelf()) continue;
        EXPECT_EQ(other.btnStopFarm->activeSelf(), other.HasRecord() && other.data->HasPlant())
            << "card " << i << ": only a planted face carries the stop control";
    }
    server->requests().Clear();

    tap(*card.btnStopFarm);
    ASSERT_TRUE(confirm->gameObject().activeSelf());
    EXPECT_EQ(confirm->txtTitle->text(), "Stop Farming");
    EXPECT_EQ(confirm->txtDes->text(),
              "Remove " + card.txtId->text() + " from Farm?\nYou will lose all LE in this cycle.");
    EXPECT_TRUE(BoardPaths().empty()) << "nothing is sent before the player confirms";
    Run(0.5);
    Save("board_stop_confirm");

    auto* confirmButton = engine::ui::UiTestDriver::FindNamed("BtnConfirm");
    ASSERT_NE(confirmButton, nullptr);
    tap(*confirmButton);
    Settle();
    const auto paths = BoardPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths[0], "POST farms/" + farmId + "/deactivate/");
    EXPECT_EQ(ToastText(), "You've removed the farm \"" + farmId + "\" successfully");
    Run(0.5);
    Settle();
    Save("board_stop_done");

    // The stand-in stopped it: the reloaded page shows that farm as a slot without a plant.
    auto* stopped = CardOf(farmId);
    ASSERT_NE(stopped, nullptr);
    EXPECT_FALSE(stopped->data->HasPlant());
    EXPECT_FALSE(stopped->btnStopFarm->activeSelf());
    EXPECT_EQ(board->GetFarmSelected(), nullptr);
}

}  // namespace
}  // namespace boardtest
