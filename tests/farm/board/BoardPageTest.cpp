/*
 * Drives the farm board through its own methods and reads the outcome from texts, active flags,
 * the selected card and the request log. Most tests show the board and then feed a page or stats
 * reply straight into it, so the data on the cards is known. Tests about traffic clear or settle
 * the log first and count what arrives afterwards. Card objects are reused from page to page, so
 * tests find them by position when order or selection matters and by farm id when content does.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "farm/board/FarmRecord.h"
#include "farm/board/UIBoxInfoFarmed.h"

namespace boardtest {
namespace {

using Dravik::Tessel::UserModel;

TEST_F(BoardTest, ShowAsksForStatsToolsAndTheFirstPageWithTheGamesHeaders) {
    // Has to be set before Show, which sends the page request that carries the filter.
    user().TypePlantFilter = "fire,water";
    board->Show();
    EXPECT_TRUE(board->gameObject().activeSelf());
    // Checked before Settle, so these zeros are what the board shows on opening, ahead of the
    // stats reply.
    EXPECT_EQ(board->txtLe->text(), "0");
    EXPECT_EQ(board->txtQbx->text(), "0");
    Settle();
    // Sent in this order; the stand-in logs them as they arrive, which may differ.
    const auto requests = Requests();
    // Stops the test on a wrong count, because the header loop below indexes exactly three
    // requests.
    ASSERT_EQ(requests.size(), 3u);
    std::vector<std::string> paths;
    for (const auto& r : requests)
        paths.push_back(r.method + " " + r.path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths,
              (std::vector<std::string>{"GET farming-stats", "GET my-tools", "GET v2/farms/"}));
    for (const auto& r : requests) {
        // Only the page request has paging and filter values, and it can sit at any place in the
        // log, so it is picked out by path.
        if (r.path != "v2/farms/") continue;
        EXPECT_NE(r.query.find("offset=0"), std::string::npos) << r.query;
        EXPECT_NE(r.query.find("limit=10"), std::string::npos) << r.query;
        EXPECT_NE(r.query.find("elements=fire,water"), std::string::npos) << r.query;
    }
    for (size_t i = 0; i < 3; ++i) {
        // The words "Bearer Token: " are part of the header value itself, in front of the user's
        // token.
        EXPECT_EQ(requests[i].HeaderValue("authorization"), "Bearer Token: " + user().Token);
        EXPECT_EQ(requests[i].HeaderValue("Accept"), "application/json");
    }
}

TEST_F(BoardTest, TheUiRootOpensTheBoardAndFadesItIn) {
    EXPECT_FALSE(root->ShowFarmBoard(true)) << "no board held yet";
    root->uiScreenFarm = board;
    ASSERT_TRUE(root->ShowFarmBoard(true));
    EXPECT_TRUE(board->gameObject().activeSelf());
    EXPECT_EQ(root->uiScreenCurrent.get(), board);
    // The board is already active and current while still fully transparent; the fade starts after
    // that.
    EXPECT_FLOAT_EQ(board->cvGroup->alpha(), 0);
    Run(0.5);
    // Halfway through, the alpha must lie strictly between 0.5 and 1, which rules out both a jump
    // and a fade that has not begun. By 1.1 in total it must be complete.
    EXPECT_GT(board->cvGroup->alpha(), 0.5f);
    EXPECT_LT(board->cvGroup->alpha(), 1);
    Run(0.6);
    EXPECT_FLOAT_EQ(board->cvGroup->alpha(), 1);
    Settle();
    // Opening through the root sends the same number of requests as calling Show directly.
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(BoardTest, LaysOutAPageInStageOrderWithTheNewFarmCardAfterIt) {
    ShowBoard();
    // The second argument is the total over all pages, not the size of this one: seven farms are
    // laid out here out of 17.
    LayOut(DemoPage(), 17);
    // farming, new, paused, cancelled, then the slot without plant and the new-farm card.
    const std::vector<std::string> expected = {"f-harvest", "f-thirsty", "f-sun", "f-new",
                                               "f-crow",    "f-cancel",  "f-slot"};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Card(static_cast<int>(i)).Id, expected[i]) << i;
    }
    EXPECT_TRUE(Card(7).gameObject().activeSelf());
    EXPECT_FALSE(Card(7).HasRecord()) << "the new-farm card follows the farms";
    EXPECT_TRUE(Card(7).boxNewFarm->gameObject().activeSelf());
    // Seven farms take cards 0 to 6 and the new-farm card takes 7, so the rest must be off, or
    // cards of an earlier page could stay visible.
    for (int i = 8; i < FarmBoardView::kCards; ++i) {
        EXPECT_FALSE(Card(i).gameObject().activeSelf()) << i;
    }
    // 17 farms at the ten per page that the board requests round up to two pages.
    EXPECT_EQ(board->uiPage->GetTotalPage(), 2);
    EXPECT_TRUE(board->boxListFarm->activeSelf());
    EXPECT_FALSE(board->boxListFarmEmpty->activeSelf());

    board->LoadFarms(Reply(DemoPage()));  // no "total": one page
    EXPECT_EQ(board->uiPage->GetTotalPage(), 1);
}

TEST_F(BoardTest, AnEmptyFirstPageShowsTheEmptyPanelAndAnEmptyLaterPageStepsBack) {
    ShowBoard();
    LayOut(Json::array());
    EXPECT_FALSE(board->boxListFarm->activeSelf());
    EXPECT_FALSE(board->uiPage->gameObject().activeSelf());
    EXPECT_TRUE(board->boxListFarmEmpty->activeSelf());

    LayOut(DemoPage(), 17);
    board->OnBtnNextPage();
    EXPECT_EQ(board->GetOffsetPage(), 1);
    // Empties the log so that the last path found below can only come from the step back.
    server->requests().Clear();
    // An empty page with a total of 17 means that this page has run out, not that the player owns
    // no farms. The offset drops from 1 to 0 at once and the earlier page is requested, instead of
    // the empty panel being shown.
    board->LoadFarms(Reply(Json::array(), 17));
    EXPECT_EQ(board->GetOffsetPage(), 0);
    Settle();
    const auto paths = BoardPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back(), "GET v2/farms/");
}

TEST_F(BoardTest, PagerTypedPagesAndTheEnds) {
    ShowBoard();
    // 25 farms make three pages, so the offsets run from 0 to 2.
    LayOut(DemoPage(), 25);
    board->OnBtnBackPage();
    EXPECT_EQ(board->GetOffsetPage(), 0) << "nothing before the first page";
    board->OnBtnNextPage();
    board->OnBtnNextPage();
    EXPECT_EQ(board->GetOffsetPage(), 2);
    board->OnBtnNextPage();
    EXPECT_EQ(board->GetOffsetPage(), 2) << "nothing after the last page";
    // Zero, no text and a negative number all lead to the first page. The first entry starts from
    // offset 2, so it also proves that the board moves.
    for (const char* text : {"0", "", "-4"}) {
        board->OnPageEnd(text);
        EXPECT_EQ(board->GetOffsetPage(), 0) << text;
    }
    // The cap is the count 3 and not the last filled offset 2, so this can ask for a page past the
    // end; its empty reply then triggers the step back tested above.
    board->OnPageEnd("99");
    EXPECT_EQ(board->GetOffsetPage(), 3) << "capped at the page count; the reply steps back";
}

TEST_F(BoardTest, CardTextsPerStage) {
    ShowBoard();
    LayOut(DemoPage());
    auto& harvest = *CardOf("f-harvest");
    EXPECT_EQ(harvest.txtId->text(), "20001234");
    EXPECT_EQ(harvest.txtLocation->text(), "3,-2");
    EXPECT_EQ(harvest.txtInfoLe->text(), "20/4 Hour");
    EXPECT_EQ(harvest.txtLe->text(), "120");
    // The harvest sign and the countdown exclude each other: with 120 LE ready the sign is on and
    // the box around the countdown text is off.
    EXPECT_TRUE(harvest.imgHarvest->gameObject().activeSelf());
    EXPECT_FALSE(harvest.txtHarvest->gameObject().parent()->activeSelf());
    EXPECT_EQ(harvest.txtPot->text(), "2");
    EXPECT_TRUE(harvest.txtPot->gameObject().parent()->activeSelf()) << "badge for two pots";
    EXPECT_EQ(harvest.txtWater->text(), "4");

    auto& thirsty = *CardOf("f-thirsty");
    auto* registry = ResourcesController::TryInstance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(thirsty.imgLand->sprite(), registry->spriteLandYellow);
    EXPECT_EQ(harvest.imgLand->sprite(), registry->spriteLandGreen);
    // Two levels are involved: the text's parent is the count badge and the parent above it is the
    // tool's slot. One pot keeps the slot visible but hides the badge.
    EXPECT_TRUE(thirsty.txtPot->gameObject().parent()->parent()->activeSelf());
    EXPECT_FALSE(thirsty.txtPot->gameObject().parent()->activeSelf()) << "no badge for one pot";
    EXPECT_EQ(thirsty.txtHarvest->text(), "01:30");
    EXPECT_EQ(thirsty.txtNotice->gameObject().parent()->activeSelf(), false);

    auto& crow = *CardOf("f-crow");
    EXPECT_TRUE(crow.crow->gameObject().activeSelf());
    EXPECT_EQ(crow.crow->sprite(), registry->spriteCrowDuc) << "odd last digit";
    EXPECT_EQ(crow.txtHarvest->text(), "01:00") << "the clock stands still while the crow is there";
    EXPECT_EQ(crow.txtNotice->text(), "Add pot\n to resume farming\n2 days,01:01:01")
        << "cancel countdown";

    // A new farm is told to "start" where a paused one is told to "resume", and it has no cancel
    // countdown line under the text.
    auto& fresh = *CardOf("f-new");
    EXPECT_EQ(fresh.txtNotice->text(), "Add pot\n to start farming");
    EXPECT_EQ(fresh.txtHarvest->text(), "01:00");
    EXPECT_FALSE(fresh.imgHarvest->gameObject().activeSelf());

    // The leading line breaks remain where the pot advice would be, and the countdown reads zero.
    // Tools give way to the control that removes the plant.
    auto& cancelled = *CardOf("f-cancel");
    EXPECT_EQ(cancelled.txtNotice->text(), "\n\n00:00");
    EXPECT_FALSE(cancelled.contentTool->activeSelf());
    EXPECT_TRUE(cancelled.btnRemovePlant->activeSelf());
    EXPECT_TRUE(cancelled.canRemovePlant);

    auto& sun = *CardOf("f-sun");
    EXPECT_EQ(sun.imgPlant->sprite(), registry->spriteSunflowerMama);
    // A sunflower has a picture of its own but neither type nor rarity to show, so both icons must
    // be off.
    EXPECT_FALSE(sun.imgType->gameObject().activeSelf());
    EXPECT_FALSE(sun.imgRarity->gameObject().activeSelf());

    auto& slot = *CardOf("f-slot");
    // An existing slot without a plant hides the plant details and also the new-farm box, which
    // sets it apart from the new-farm card.
    EXPECT_FALSE(slot.boxInfo->gameObject().activeSelf());
    EXPECT_FALSE(slot.boxNewFarm->gameObject().activeSelf());
}

TEST_F(BoardTest, CountdownsRunOnTheServerClock) {
    ShowBoard();
    Json page = Json::array({Farm("f-a", "farming",
                                  [](Json& r) {
                                      r["cancelAt"] = At(3);
                                      r["harvestTime"] = At(62);
                                  }),
                             Farm("f-late", "farming", [](Json& r) { r["cancelAt"] = At(-10); })});
    LayOut(page);
    auto& counting = *CardOf("f-a");
    // The two clocks use different units. The notice counts minutes and seconds, so 3 seconds read
    // 00:03; the harvest clock shows hours and minutes, so 62 seconds read 00:01.
    EXPECT_EQ(counting.txtNotice->text(), "Add pot\n to resume farming\n00:03");
    EXPECT_EQ(counting.txtHarvest->text(), "00:01");
    EXPECT_TRUE(counting.HasCancelCountdown());
    // The record's stage is still "farming"; the passed cancelAt alone gives the card its
    // cancelled look.
    auto& late = *CardOf("f-late");
    EXPECT_EQ(late.txtNotice->text(), "\n\n00:00") << "past cancelAt: the cancelled look at once";
    EXPECT_TRUE(late.btnRemovePlant->activeSelf());

    // Slightly over one second, so that exactly one tick has passed and 00:03 becomes 00:02.
    Run(1.05);
    EXPECT_EQ(counting.txtNotice->text(), "Add pot\n to resume farming\n00:02");
    // Brings the total to 3.15 seconds, just past cancelAt. The card turns to the cancelled look
    // by itself, with no new page loaded.
    Run(2.1);
    EXPECT_EQ(counting.txtNotice->text(), "\n\n00:00");
    EXPECT_FALSE(counting.HasCancelCountdown());
    EXPECT_FALSE(counting.contentTool->activeSelf());
    Run(1.5);
    EXPECT_EQ(counting.txtNotice->text(), "\n\n00:00") << "the countdown stays ended";

    board->Hide();
    EXPECT_FALSE(counting.gameObject().activeSelf());
    EXPECT_EQ(board->GetFarmSelected(), nullptr);
}

TEST_F(BoardTest, HarvestCountdownPastItsTimeShowsZeroAndReloadsOnce) {
    ShowBoard();
    LayOut(Json::array({Farm("f-a", "farming", [](Json& r) { r["harvestTime"] = At(1.2); })}));
    auto& card = *CardOf("f-a");
    // 1.2 seconds round to zero minutes, so the text is the same before and after the time passes.
    // Only the requests and the countdown flag can show that it ended.
    EXPECT_EQ(card.txtHarvest->text(), "00:00");
    // Lets the requests sent by Show arrive before the log is cleared; otherwise they would be
    // counted as reloads.
    Settle();
    server->requests().Clear();
    // Runs a full second past the harvest time, which gives a countdown that fails to end the
    // chance to reload twice and break the counts of 1 below.
    Run(2.2);
    Settle();
    EXPECT_EQ(card.txtHarvest->text(), "00:00");
    const auto paths = BoardPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "GET v2/farms/"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "GET farming-stats"), 1);
    EXPECT_FALSE(card.HasHarvestCountdown());
}

TEST_F(BoardTest, SelectionFollowsTheFarmIdAcrossPages) {
    ShowBoard();
    LayOut(DemoPage());
    auto& third = Card(2);
    third.OnBtnSelect();
    EXPECT_EQ(board->GetFarmSelected(), &third);
    EXPECT_TRUE(third.glowNotice->activeSelf());
    EXPECT_FALSE(Card(0).glowNotice->activeSelf());
    // A tool can be applied only while a card is selected; the last check of this test covers the
    // way back.
    EXPECT_TRUE(board->uiFarmTools->uiItemArr[0]->btnApply->interactable());

    // Another page on the same card objects: the third card stays selected.
    Json other = DemoPage();
    // Changes every id, so nothing on the new page matches the farm that was selected. The
    // selection stays with the card at index 2, which now holds "f-sun-2".
    for (auto& r : other)
        r["_id"] = r["_id"].get<std::string>() + "-2";
    LayOut(other);
    EXPECT_EQ(board->GetFarmSelected(), &third);
    EXPECT_TRUE(third.glowNotice->activeSelf());
    EXPECT_EQ(third.Id, "f-sun-2");

    // Selecting the selected card again clears the selection, and with it the glow and the tool
    // button.
    third.OnBtnSelect();
    EXPECT_EQ(board->GetFarmSelected(), nullptr);
    EXPECT_FALSE(third.glowNotice->activeSelf());
    EXPECT_FALSE(board->uiFarmTools->uiItemArr[0]->btnApply->interactable());
}

TEST_F(BoardTest, FarmingStatsSetTheBalanceAndTheHarvestAllButton) {
    ShowBoard();
    const Json stats = {{"totalHarvestable", 150}, {"qbxToFarm", 1234567}, {"qbxMyFarmed", 4200},
                        {"seedsMyFarmed", 12},     {"leWallet", 2500},     {"usagesSunflower", 1}};
    board->LoadFarmingStats(Reply(stats));
    // The user's balance changes at once, while the label is read only after some time has run.
    EXPECT_EQ(user().UserLE(), 2500);
    EXPECT_TRUE(board->btnHarvestAll->parent()->activeSelf());
    Run(0.6);
    EXPECT_EQ(board->txtLe->text(), "2,500");

    // A failed reply, or one without data, changes nothing.
    board->LoadFarmingStats(R"({"status":7,"data":{"leWallet":0,"totalHarvestable":0}})");
    board->LoadFarmingStats(R"({"status":0})");
    board->LoadFarmingStats("not json");
    // The refused reply carried a balance of 0, so 2500 here proves that its data was ignored
    // because of the non-zero status.
    EXPECT_EQ(user().UserLE(), 2500);
    ASSERT_TRUE(user().FarmingStats.has_value());
    EXPECT_EQ(user().FarmingStats->leWallet, 2500);
    EXPECT_TRUE(board->btnHarvestAll->parent()->activeSelf());

    auto* info = FarmBoardView::FarmedInfoOf(*board);
    ASSERT_NE(info, nullptr);
    info->Show();
    EXPECT_EQ(info->txtQbx->text(), "4,200");
    // This total comes from qbxToFarm, while the figure above it comes from qbxMyFarmed.
    EXPECT_EQ(info->txtQbxTotal->text(), "Total QBX this farm's year ( 4 weeks ): 1,234,567");
    EXPECT_EQ(info->txtSeedTotal->text(), "Total Seeds to farm : 12");

    // Stats with missing keys are still accepted; a harvestable total of 0 is enough to hide the
    // button.
    board->LoadFarmingStats(Reply(Json{{"totalHarvestable", 0}, {"leWallet", 10}}));
    EXPECT_FALSE(board->btnHarvestAll->parent()->activeSelf());
}

TEST_F(BoardTest, TotalsPopupBeforeAnyStatsShowsZeros) {
    // Puts the user back to having no stats at all, which differs from stats that hold zeros; the
    // popup must cope with both.
    user().FarmingStats.reset();
    board->Show();
    auto* info = FarmBoardView::FarmedInfoOf(*board);
    ASSERT_NE(info, nullptr);
    info->Show();
    EXPECT_EQ(info->txtQbx->text(), "0");
    EXPECT_EQ(info->txtQbxTotal->text(), "Total QBX this farm's year ( 4 weeks ): 0");
    info->Hide();
    // The popup has to be inactive only after this time, not directly after Hide.
    Run(0.4);
    EXPECT_FALSE(info->gameObject().activeSelf());
}

}  // namespace
}  // namespace boardtest
