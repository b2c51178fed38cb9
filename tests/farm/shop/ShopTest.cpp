/*
 * Tests the tool shop from the reading of its articles to a finished purchase. The quantity tests
 * fill the cached wallet and open the purchase popup directly, without a server answer, while the
 * purchase tests go through the shop's rows and compare the server's wallet and stock with what
 * the screens show. The cached wallet and the server's wallet are separate values, and several
 * tests rely on setting just one of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/player/UserModel.h"
#include "core/ui/UINotify.h"
#include "farm/FarmDayFixture.h"
#include "farm/board/UIFarmTools.h"
#include "farm/board/UIItemTool.h"
#include "farm/shop/ShopArticle.h"
#include "farm/shop/UIBuySunBox.h"
#include "farm/shop/UIConfirmBuyTool.h"
#include "farm/shop/UIItemShopTool.h"
#include "farm/shop/UIScreenShopTools.h"

namespace farmday {
namespace {

using TypeShop = UIItemShopTool::TypeShop;

TEST(ShopArticleTest, RowsShowDurationsAndDescriptionsAsTheyRead) {
    // The singular is used for 1 alone, and zero or negative durations read as a dash.
    const std::pair<int, const char*> durations[] = {
        {1, "1 day"}, {3, "3 days"}, {2, "2 days"}, {0, "-"}, {-4, "-"}};
    for (const auto& [days, text] : durations) {
        ShopArticle article;
        article.duration = days;
        EXPECT_EQ(article.DurationText(), text) << days;
    }
    // The description holds a backslash followed by the letter n, not a line break. Each such pair
    // becomes one space, hence the space at the end of the expected text. A price that is no
    // number reads as 0.
    const auto article = Json{
        {"id", 2},
        {"description", "One\\ntwo\\n"},
        {"usages", "3 uses"},
        {"price", "x"}}.get<ShopArticle>();
    EXPECT_EQ(article.DescriptionText(), "One two ");
    EXPECT_EQ(article.usages, "3 uses") << "shown as it comes";
    EXPECT_EQ(article.price, 0);
    EXPECT_TRUE(ReadShopArticles(Json{{"not", "a list"}}).empty());
    // Of the three elements only the object is kept, and an empty object still makes an article
    // with default values.
    EXPECT_EQ(ReadShopArticles(Json::array({1, Json::object(), "x"})).size(), 1u);
}

class ShopTest : public FarmDayTest {
protected:
    void SetUp() override {
        SetUpDay(true);
        // A fatal failure in SetUpDay does not end this function by itself, and the lines below
        // dereference what it sets up.
        if (HasFatalFailure()) return;
        shop = root->uiScreenShopTools.get();
        buy = shop->uiConfirmBuyTool.get();
        root->ShowFarmBoard(false);
        Settle();
        Run(1);
    }
    void Open() {
        shop->Show();
        Settle();
        Run(1);
    }
    // The purchase popup for a made-up article with the cached wallet at `wallet`.
    void Stepper(TypeShop kind, const std::string& type, int price, int wallet) {
        UserFarmingStats stats;
        // The wallet must be cached before the popup is shown, because Show already decides from
        // it whether + is visible.
        stats.leWallet = wallet;
        Dravik::Tessel::UserModel::Instance().FarmingStats = stats;
        ShopArticle article;
        article.id = 1;
        article.price = price;
        article.type = type;
        buy->Show(article, nullptr, kind);
    }
    // Presses + until it hides (at most `limit` times); the quantity reached.
    int AddUntilHidden(int limit = 100) {
        // The limit ends the loop should + never hide; without it a missing cap would hang the
        // test.
        for (int i = 0; i < limit && buy->imgAdd->activeSelf(); ++i)
            buy->OnBtnAddNum();
        return buy->numCur;
    }
    std::string NotifyTitle() {
        auto* notify = root->uiNotify.get();
        // An empty title means that no notification is open.
        return notify->gameObject().activeSelf() ? notify->txtTitle->text() : "";
    }

    UIScreenShopTools* shop = nullptr;
    UIConfirmBuyTool* buy = nullptr;
};

TEST_F(ShopTest, OpensOnTheToolTabWithTheStandInsArticles) {
    Open();
    EXPECT_FALSE(root->uiBottoms->isShowSetting);
    EXPECT_TRUE(shop->tabTool->activeSelf());
    EXPECT_FALSE(shop->tabSunflower->activeSelf());
    EXPECT_EQ(shop->txtLe->text(), "500");
    // The list counts from zero, so index 1 is the second row.
    auto& pot = *shop->uiItemShopToolList[1];
    EXPECT_EQ(pot.txtName->text(), "Pot");
    EXPECT_EQ(pot.txtDuration->text(), "3 days");
    EXPECT_EQ(pot.txtPriceLe->text(), "50 LE");
    EXPECT_EQ(pot.txtDes->text(), "A sturdy pot. Keeps a farm going for three days.");
    EXPECT_EQ(shop->uiItemShopToolList[0]->txtDuration->text(), "1 day");
    EXPECT_EQ(shop->uiItemShopToolList[2]->txtDuration->text(), "-");
    EXPECT_EQ(shop->uiItemShopToolList[2]->txtUsage->text(), "10");
    EXPECT_EQ(shop->uiItemShopSunFlowerList[2]->data.name, "Sun Box") << "row = id - 1";
    EXPECT_TRUE(shop->uiItemShopSunFlowerList[2]->data.IsSunBox());
    Save("shop_tools");

    shop->OnBtnToggle(1);
    Run(1);
    EXPECT_TRUE(shop->tabSunflower->activeSelf());
    EXPECT_FALSE(shop->tabTool->activeSelf());
    Save("shop_sunflowers");
    shop->OnBtnToggle(2);
    Run(1);
    EXPECT_TRUE(shop->tabMarketLE->activeSelf());
    EXPECT_FALSE(shop->tabSunflower->activeSelf());
    Save("shop_market_coming_soon");
}

TEST_F(ShopTest, ShowingAgainAnimatesTheToolRowsOnlyAfterAnotherTab) {
    Open();
    auto& row = *shop->uiItemShopToolList[0];
    ASSERT_FLOAT_EQ(row.cvGroupBox->alpha(), 1);
    shop->Show();
    // One frame is enough to tell: rows that come in are still partly transparent, while rows left
    // alone keep an alpha of 1.
    Frames(1);
    EXPECT_FLOAT_EQ(row.cvGroupBox->alpha(), 1) << "the tool tab was open: nothing animates";
    Settle();
    shop->OnBtnToggle(1);
    // Show goes back to the tool tab by itself, and this change of tab is what starts the
    // animation.
    shop->Show();
    Frames(1);
    EXPECT_EQ(shop->typeCurrent, 0);
    EXPECT_LT(row.cvGroupBox->alpha(), 1) << "back from the sunflowers: the rows come in";
    Settle();
}

TEST_F(ShopTest, TheQuantityNeverPassesTheWallet) {
    struct Case {
        TypeShop kind;
        const char* type;
        int wallet;
        int reached;
    };
    // The price is 100 throughout. 950 pays for 9, and a larger wallet stops saplings at 20 while
    // tools go on, 5000 giving 50. A box steps from 1 straight to 10, so it needs the full 1000:
    // with 950 it stays at 1. With 99 the quantity is still 1, although even one costs more than
    // the wallet holds.
    const Case cases[] = {
        {TypeShop::Tool, "TOOL", 950, 9},
        {TypeShop::Sunflower, "SAPLING", 950, 9},
        {TypeShop::Sunflower, "SAPLING", 1000000, 20},
        {TypeShop::Tool, "TOOL", 5000, 50},  // no cap of 20 for tools
        {TypeShop::Sunflower, "BOX", 950, 1},
        {TypeShop::Sunflower, "BOX", 1000, 10},
        {TypeShop::Sunflower, "BOX", 1000000, 10},
        {TypeShop::Tool, "TOOL", 99, 1},
    };
    for (const auto& c : cases) {
        Stepper(c.kind, c.type, 100, c.wallet);
        EXPECT_EQ(AddUntilHidden(), c.reached) << c.type << " " << c.wallet;
        EXPECT_EQ(buy->txtNum->text(), std::to_string(c.reached));
        EXPECT_EQ(buy->txtPriceLe->text(), std::to_string(100 * c.reached) + " LE");
        // The handler is called directly, past the hidden button, so it has to refuse the step on
        // its own.
        buy->OnBtnAddNum();
        EXPECT_EQ(buy->numCur, c.reached) << "a hidden + does nothing";
    }
    // A sun box goes back to 1 at once; others one by one.
    Stepper(TypeShop::Sunflower, "BOX", 100, 1000);
    buy->OnBtnAddNum();
    EXPECT_EQ(buy->numCur, 10);
    EXPECT_TRUE(buy->imgSub->activeSelf());
    buy->OnBtnSubNum();
    EXPECT_EQ(buy->numCur, 1);
    EXPECT_FALSE(buy->imgSub->activeSelf());
    Stepper(TypeShop::Tool, "TOOL", 100, 950);
    AddUntilHidden();
    buy->OnBtnSubNum();
    // 950 allows 9 at a price of 100, and one step down gives 8.
    EXPECT_EQ(buy->numCur, 8);
}

TEST_F(ShopTest, BeforeAnyTotalsTheWalletCountsAsZero) {
    // Resetting leaves no totals at all, which differs from totals with an empty wallet. Even at a
    // price of 1 the popup then offers a quantity of 1 and no +.
    Dravik::Tessel::UserModel::Instance().FarmingStats.reset();
    ShopArticle article;
    article.price = 1;
    buy->Show(article, nullptr, TypeShop::Tool);
    EXPECT_FALSE(buy->imgAdd->activeSelf());
    EXPECT_EQ(buy->numCur, 1);
}

TEST_F(ShopTest, TotalsDoNotOverflow) {
    // Two would cost 4000000000, beyond the 2147483647 a 32-bit int can hold. Wrapped round, that
    // total would be negative and seem to fit the wallet, so + would wrongly stay visible.
    Stepper(TypeShop::Tool, "TOOL", 2000000000, 2000000000);
    EXPECT_EQ(buy->txtPriceLe->text(), "2000000000 LE");
    EXPECT_FALSE(buy->imgAdd->activeSelf()) << "two of them are beyond the wallet";
}

TEST_F(ShopTest, APlayerBuysWaterWithThePointerAndTheBoardShowsIt) {
    ASSERT_TRUE(pointer->ClickNamed("BtnSetting"));
    Run(0.6);
    Tap("BtnShopTools");
    Run(1);
    Tap("UIMain/UIScreenShopTools/TabTool/Row2/BtnBuy");
    Run(0.4);
    ASSERT_TRUE(buy->isShow);
    EXPECT_EQ(buy->txtName->text(), "Water");
    Tap("UIMain/UIConfirmBuyTool/Box/Content/BtnAdd");
    Tap("UIMain/UIConfirmBuyTool/Box/Content/BtnAdd");
    EXPECT_EQ(buy->txtNum->text(), "3");
    EXPECT_EQ(buy->txtPriceLe->text(), "30 LE");
    Save("shop_buy_water");
    Tap("UIMain/UIConfirmBuyTool/Box/Content/BtnConfirm");
    Run(0.6);
    EXPECT_EQ(NotifyTitle(), "Success");
    EXPECT_FALSE(buy->isShow);
    // The wallet starts at 500 and three waters at 10 LE each leave 470. The tool count goes from
    // 3 to 33, and the shop, the cached player and the board must all agree with the server.
    EXPECT_EQ(ServerWallet(), 470);
    EXPECT_EQ(ServerTool(3), 33) << "three purchases of ten uses";
    EXPECT_EQ(shop->txtLe->text(), "470");
    EXPECT_EQ(Dravik::Tessel::UserModel::Instance().UserLE(), 470);
    Save("shop_bought");

    Tap("UIMain/UINotify/Box/Content/BtnOk");
    Tap("UIMain/UIScreenShopTools/Header/BtnBack");
    Run(0.5);
    EXPECT_TRUE(board->gameObject().activeSelf());
    EXPECT_EQ(board->uiFarmTools->uiItemArr[2]->txtNum->text(), "33");
}

TEST_F(ShopTest, ToolSlotAddOpensTheShop) {
    board->uiFarmTools->uiItemArr[1]->OnBtnAdd();
    Settle();
    EXPECT_TRUE(shop->gameObject().activeSelf());
    // The way back leads to the board, from which the shop was opened.
    shop->OnBtnBack();
    EXPECT_TRUE(board->gameObject().activeSelf());
}

TEST_F(ShopTest, ARefusedPurchaseKeepsTheToolPopupAndClosesTheSunflowerOne) {
    Open();
    // Only the server's wallet is lowered, after the shop has loaded. The client still works with
    // its older total and sends the purchase, so the refusal comes from the server.
    WithDemo([](services::Player& player, services::World&) { player.leWallet = 5; });
    shop->uiItemShopToolList[1]->OnBtnBuy();
    buy->OnBtnConfirm();
    Settle();
    EXPECT_EQ(NotifyTitle(), "Purchase Failed");
    EXPECT_EQ(root->uiNotify->txtDes->text(), "You do not have enough LE for that.");
    EXPECT_TRUE(buy->isShow) << "kept for another try";
    Save("shop_purchase_failed");

    // The popup is still open from the refused tool and is shown again here for a sunflower; this
    // kind closes on refusal, and neither attempt changes the wallet.
    shop->uiItemShopSunFlowerList[0]->OnBtnBuy();
    buy->OnBtnConfirm();
    Settle();
    EXPECT_EQ(NotifyTitle(), "Purchase Failed");
    EXPECT_FALSE(buy->isShow);
    EXPECT_EQ(ServerWallet(), 5);
}

TEST_F(ShopTest, BoughtSunflowersJoinThePlayersSunflowers) {
    Open();
    shop->uiItemShopSunFlowerList[0]->OnBtnBuy();
    buy->OnBtnAddNum();
    buy->OnBtnConfirm();
    Settle();
    EXPECT_EQ(NotifyTitle(), "Success");
    // Two saplings at 100 each are taken from 500. The popup starts at 1, so one press of + makes
    // two.
    EXPECT_EQ(ServerWallet(), 300);
    int saplings = 0;
    WithDemo([&](services::Player& player, services::World&) {
        for (const auto& sunflower : player.sunflowers)
            if (sunflower.sunflowerId == 1) saplings = sunflower.usages;
    });
    EXPECT_EQ(saplings, 5) << "3 owned, 2 bought";
}

TEST_F(ShopTest, ABoughtSunBoxRevealsItsGiftsAfterItsOpening) {
    Open();
    shop->OnBtnToggle(1);
    shop->uiItemShopSunFlowerList[2]->OnBtnBuy();
    buy->OnBtnConfirm();
    // The box appears only once the purchase is answered, so the test waits for it and measures
    // the opening from that moment instead of from the confirm.
    ASSERT_TRUE(RunUntil([&] { return root->uiBuySunBox->isShow; }));
    auto& box = *root->uiBuySunBox;
    const double opened = Now();
    EXPECT_FALSE(buy->isShow);
    Run(1);
    Save("sun_box_opening");
    ASSERT_TRUE(RunUntil([&] { return !box.rectGift->gameObject().activeSelf(); }));
    // The gift's disappearance marks the end of the opening; the tolerance covers the frame steps
    // in which both moments are noticed.
    EXPECT_NEAR(Now() - opened, UIBuySunBox::kOpenSeconds, 0.05);
    Run(0.6);
    EXPECT_EQ(box.txtGiftList[0]->text(), "50x");
    EXPECT_EQ(box.txtGiftList[2]->text(), "5x");
    EXPECT_EQ(box.txtGiftList[3]->text(), "1x");
    // Slots are tied to kinds of gift, so those for which the box held nothing are hidden and
    // leave gaps between the filled ones.
    EXPECT_FALSE(box.giftList[1]->activeSelf());
    EXPECT_FALSE(box.giftList[5]->activeSelf());
    Save("sun_box_open");
    EXPECT_EQ(ServerWallet(), 450) << "100 paid, 50 found inside";
    // The 5x in slot 2 is this tool: 3 owned before and 5 from the box.
    EXPECT_EQ(ServerTool(3), 8);
    box.OnBtnClaim();
    Run(0.4);
    EXPECT_FALSE(box.gameObject().activeSelf());
}

}  // namespace
}  // namespace farmday
