/*
 * Plays the farm's folding bottom bar on a running day and checks its panel, the screens and
 * toasts its buttons bring up, and some of the requests behind them. The setup shows the board and
 * keeps a pointer to the bar; the tests then click buttons or call the bar's handlers, run the
 * clock and read the results back. The menu button is a toggle, so a press means something only
 * when the fold state before it is known.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "farm/FarmDayFixture.h"
#include "farm/shop/UIScreenShopTools.h"
#include "farm/weather/UIWeather.h"
#include "farm/worldtree/UIScreenWorldTree.h"

namespace farmday {
namespace {

class BottomsTest : public FarmDayTest {
protected:
    void SetUp() override {
        SetUpDay(true);
        // A fatal assertion inside SetUpDay leaves only that function, so without this check the
        // setup would go on with a root that may not be there.
        if (HasFatalFailure()) return;
        bar = root->uiBottoms.get();
        ASSERT_NE(bar, nullptr);
        root->ShowFarmBoard(false);
        Settle();
        Run(1);
    }
    // Two levels above the box that changes height. Its active flag follows the fold: off at the
    // start, on with the press, off again once the panel has closed.
    engine::GameObject& Holder() { return *bar->rectBoxItem->gameObject().parent()->parent(); }
    float Height() { return bar->rectBoxItem->sizeDelta().y; }
    // Call it with the panel folded: on an open one the click would fold it and the last assertion
    // would fail.
    void Unfold() {
        ASSERT_TRUE(pointer->ClickNamed("BtnSetting"));
        Run(0.6);
        ASSERT_TRUE(bar->isShowSetting);
    }

    UIBottoms* bar = nullptr;
};

TEST_F(BottomsTest, TheMenuButtonUnfoldsAndFoldsThePanel) {
    EXPECT_FALSE(Holder().activeSelf()) << "folded at the start";
    ASSERT_TRUE(pointer->ClickNamed("BtnSetting"));
    EXPECT_TRUE(bar->isShowSetting);
    EXPECT_TRUE(Holder().activeSelf());
    // 0.15 s falls inside the motion, so a panel that jumped to its full height would fail here.
    // The height is due by 0.45 s, the full alpha by 0.65 s.
    Run(0.15);
    const float halfway = Height();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, UIBottoms::kUnfoldedHeight);
    Run(0.3);
    EXPECT_FLOAT_EQ(Height(), UIBottoms::kUnfoldedHeight);
    Run(0.2);
    EXPECT_FLOAT_EQ(bar->cvGroupBoxItem->alpha(), 1);
    Save("bar_unfolded");

    ASSERT_TRUE(pointer->ClickNamed("BtnSetting"));
    EXPECT_FALSE(bar->isShowSetting);
    Run(0.35);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_FALSE(Holder().activeSelf()) << "the holder goes when the fade ends";
}

TEST_F(BottomsTest, ASecondPressWithinTheUnfoldFoldsFromWhereItReached) {
    bar->OnBtnSetting();
    Run(0.1);
    const float reached = Height();
    ASSERT_GT(reached, 0);
    bar->OnBtnSetting();
    // After one frame a fold restarted from the top would exceed the reached height, and one that
    // snapped shut would read 0.
    Frames(1);
    EXPECT_LE(Height(), reached) << "folds from there, not from the top";
    EXPECT_GT(Height(), 0);
    Run(0.4);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_FALSE(Holder().activeSelf());
}

TEST_F(BottomsTest, EachButtonOpensItsScreen) {
    Unfold();
    Tap("BtnWorldTree");
    EXPECT_TRUE(root->uiScreenWorldTree->gameObject().activeSelf());
    EXPECT_FALSE(board->gameObject().activeSelf()) << "the tree replaced the board";
    EXPECT_FALSE(bar->isShowSetting) << "the tree folds the bar";
    Run(0.5);
    Save("bar_world_tree");

    // Works only because the tree folded the bar; a panel left open would be closed by this click.
    Unfold();
    Tap("BtnShopTools");
    EXPECT_TRUE(root->uiScreenShopTools->gameObject().activeSelf());
    EXPECT_FALSE(root->uiScreenWorldTree->gameObject().activeSelf());
    EXPECT_FALSE(board->gameObject().activeSelf()) << "a bar button does not bring the board back";
    EXPECT_FALSE(bar->isShowSetting) << "the shop folds the bar";
    EXPECT_FALSE(bar->isShowSetting);

    Unfold();
    Tap("BtnQuests");
    EXPECT_EQ(ToastTitle(), "Infomation");
    EXPECT_EQ(ToastText(), "Coming Soon !");

    Tap("BtnAssets");
    EXPECT_EQ(log.Count("assets screen not installed"), 1);
}

TEST_F(BottomsTest, TheWeatherButtonTogglesThePopupWithoutTheOverlay) {
    Unfold();
    ASSERT_TRUE(pointer->ClickNamed("BtnWeather"));
    EXPECT_FALSE(root->IsLoading()) << "hidden at once";
    Settle();
    auto* weather = root->uiWeather.get();
    EXPECT_TRUE(weather->isShow);
    EXPECT_TRUE(weather->gameObject().activeSelf());
    EXPECT_EQ(CountPath("GET weather-today"), 1);

    bar->OnBtnShowWeather();
    EXPECT_FALSE(weather->isShow) << "closed without a request";
    Settle();
    EXPECT_EQ(CountPath("GET weather-today"), 1);
    Run(0.3);
    EXPECT_FALSE(weather->gameObject().activeSelf());
}

TEST_F(BottomsTest, AFailedReplyShowsTheErrorToastAndNoScreen) {
    server->controls().OverrideStatus("weather-today", 200);
    bar->OnBtnShowWeather();
    Settle();
    EXPECT_FALSE(root->uiWeather->isShow);
    EXPECT_EQ(ToastTitle(), "Error");
    EXPECT_EQ(ToastText(), "You do not have enough LE for that.");

    // Clears the first toast, whose title is also Error, so the check after the second failure
    // cannot pass on what the first one left.
    DismissToast();
    server->controls().OverrideStatus("world-tree/datas", 502);
    bar->OnBtnShowWorldTree();
    Settle();
    EXPECT_FALSE(root->uiScreenWorldTree->gameObject().activeSelf());
    EXPECT_EQ(ToastTitle(), "Error");
}

TEST_F(BottomsTest, TheBarComesWithTheBoardAndGoesWithTheLogin) {
    EXPECT_TRUE(bar->gameObject().activeSelf());
    Unfold();
    root->ShowScreenLogin();
    EXPECT_FALSE(bar->isShowSetting);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "no bar on the login screen";
    root->ShowFarmBoard(false);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FALSE(bar->isShowSetting);
    Settle();
}

}  // namespace
}  // namespace farmday
