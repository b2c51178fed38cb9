/*
 * Walks the player's way between the farm board, the chooser, the add-plant screen and the
 * developer entry, mostly by pressing named buttons on the drawn screen. After a press the
 * requests it started are answered before anything is checked, so the assertions see finished
 * screens. The tests compare which screen is active, what was sent and what the board shows
 * afterwards.
 */
#include <gtest/gtest.h>

#include "PlantingFixture.h"
#include "engine/base/Settings.h"

namespace plantingtest {
namespace {

class PlantingRoadTest : public PlantingTest {
protected:
    void SetUp() override {
        SetUpScreens(true);
        // A fatal failure inside SetUpScreens only leaves that function, so it is checked here
        // before the test object is dereferenced.
        if (!HasFatalFailure()) driver = std::make_unique<engine::ui::UiTestDriver>(*test);
    }

    // A press on the drawn screen, then the requests it starts answered.
    void Press(const std::string& path) {
        auto result = driver->ClickNamed(path);
        // A failed ASSERT returns from Press alone; the calling test goes on, and its next check
        // runs on the screen as it was.
        ASSERT_TRUE(result) << result;
        SettleAll();
    }

    std::unique_ptr<engine::ui::UiTestDriver> driver;
};

TEST_F(PlantingRoadTest, NewFarmFromTheBoardToTheNewCard) {
    board->Show();
    SettleAll();
    Press("BtnNewFarm");
    ASSERT_TRUE(chooser->gameObject().activeSelf());
    EXPECT_FALSE(board->gameObject().activeSelf());
    Save("road_1_chooser");

    // The third place is the starter land's free slot.
    ASSERT_FALSE(chooser->dataList.at(2).isFarm);
    // Places are numbered from zero, so Place2 is the entry at index 2 checked above.
    Press("UIMain/UIScreenChoseLand/List/Content/Place2/BtnAddPlant");
    ASSERT_TRUE(addPlant->gameObject().activeSelf());
    EXPECT_EQ(addPlant->landIdChosing, "0");
    Save("road_2_add_plant");

    auto plants = Shown<UIItemPlantSetup>(*addPlant);
    ASSERT_FALSE(plants.empty());
    // The id is copied out before the press, because it is compared again once the screens have
    // changed.
    const std::int64_t planted = *plants.front()->data.plantId;
    // Clearing the log here means the body read below belongs to this press and not to an earlier
    // request.
    ClearLog();
    Press("UIMain/UIScreenAddPlant/List/ContentIpad/" + plants.front()->gameObject().name() +
          "/BtnSelect");
    // The plant id travels as a number and the land id as a string; the comparison is on the exact
    // text, so key order matters too.
    EXPECT_EQ(BodyOf("farms/"), R"({"plantId":)" + std::to_string(planted) + R"(,"landId":"0"})");
    EXPECT_EQ(ToastTitle(), "Congratulations");
    EXPECT_TRUE(addPlant->gameObject().activeSelf()) << "the screen stays after a new farm";
    Save("road_3_planted");
    DismissToast();

    Press("UIMain/UIScreenAddPlant/Header/BtnBack");
    ASSERT_TRUE(board->gameObject().activeSelf());
    EXPECT_FALSE(addPlant->gameObject().activeSelf());
    ASSERT_TRUE(BoardShowsPlant(planted)) << "the new farm's card is on the board";
    // The row scrolled to the new card for the picture.
    for (size_t i = 0; i < board->uiItemCardFullList.size(); ++i) {
        auto& card = board->uiItemCardFullList[i];
        if (card->HasRecord() && card->data->plantId == planted) {
            // Scrolling is stopped first, or leftover motion could carry the row away from the
            // position set next. Cards are 612 apart, so the card at index 2 needs x = -1224.
            board->scrollItem->StopMovement();
            board->contentList->setAnchoredPosition(
                {-static_cast<float>(i) * 612.f, board->contentList->anchoredPosition().y});
        }
    }
    test->Run(1);
    Save("road_4_board");
}

TEST_F(PlantingRoadTest, TheNewFarmCardOpensTheChooserAndBackReturns) {
    board->Show();
    SettleAll();
    UIItemCardFull* newFarm = nullptr;
    for (auto& card : board->uiItemCardFullList)
        if (card->gameObject().activeSelf() && !card->HasRecord()) newFarm = card.get();
    // The new-farm card is the active one without a record; the pointer stays null if the board
    // shows none.
    ASSERT_NE(newFarm, nullptr);
    newFarm->OnBtnChoseLand();
    SettleAll();
    ASSERT_TRUE(chooser->gameObject().activeSelf());
    Press("UIMain/UIScreenChoseLand/Header/BtnBack");
    EXPECT_TRUE(board->gameObject().activeSelf());
    EXPECT_FALSE(chooser->gameObject().activeSelf());
}

class DevEntryTest : public PlantingRoadTest {
protected:
    void SetUp() override {
        // The setting has to be in place before the screens are set up, since the board has the
        // developer button only with it.
        engine::Settings::Global().Set("dev-tools", "true");
        PlantingRoadTest::SetUp();
    }
    void TearDown() override {
        PlantingRoadTest::TearDown();
        // Settings are global to the process, so the value is removed again; left behind, it would
        // give the button to the test that expects none.
        engine::Settings::Global().Unset("dev-tools");
    }
};

TEST_F(DevEntryTest, TheDeveloperButtonOpensTheCreateFarmScreen) {
    board->Show();
    SettleAll();
    ClearLog();
    Press("UIMain/UIScreenFarm/DevCreateFarm");
    ASSERT_TRUE(createFarm->gameObject().activeSelf());
    // The whole list is compared, so a second request on opening the screen would fail as well.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET my-lands?offset=0&limit=10&status=0"}));
    Save("dev_create_farm");
    Press("UIMain/UIScreenCreateFarm/Header/BtnBack");
    EXPECT_TRUE(board->gameObject().activeSelf());
}

TEST_F(PlantingRoadTest, WithoutDevToolsTheBoardHasNoDeveloperButton) {
    EXPECT_EQ(engine::ui::UiTestDriver::FindNamed("DevCreateFarm"), nullptr);
}

}  // namespace
}  // namespace plantingtest
