/*
 * Drives a farm board against a local backend and checks harvesting, applying tools, stopping
 * farms and removing plants, each from press to reload. A test either calls the board's handlers,
 * presses through a pointer, or hands a reply text straight to a success handler so that no
 * request precedes it. Outcomes are then read in three places: the user model, the widgets, and
 * the log of requests the backend received. Replies and animations advance as frames are stepped,
 * so most checks follow a Settle, Run or RunUntil.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "core/effects/VFXLeFly.h"
#include "core/foundation/Helper.h"
#include "engine/ui/UiTestDriver.h"
#include "farm/board/EnumToolId.h"
#include "farm/board/FarmRecord.h"
#include "farm/board/UIBoxInfoFarmed.h"

namespace boardtest {
namespace {

// These ids must match farms on the first page the backend serves to the demo player, because
// CardOf finds a card by its farm's id. The harvest tests also rely on this one holding exactly 36
// LE.
constexpr const char* kHarvestable = "6150a1c2e4b0f1a2b3c4d501";
constexpr const char* kThirsty = "6150a1c2e4b0f1a2b3c4d504";
constexpr const char* kCrowNoLe = "6150a1c2e4b0f1a2b3c4d502";
constexpr const char* kNew = "6150a1c2e4b0f1a2b3c4d505";
constexpr const char* kCancelledNoLe = "6150a1c2e4b0f1a2b3c4d507";

// Counts exact matches, so with BoardPaths the text needs the method too, as in "GET my-tools".
int CountOf(const std::vector<std::string>& paths, const std::string& path) {
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
}

// Builds the argument RequestApplyTool expects, shaped like a record of the "my-tools" reply. The
// usages are what the caller claims, not what the backend holds, which lets a test ask for a tool
// the player lacks.
Json Tool(EnumToolId id, int usages) {
    return Json{{"toolId", static_cast<int>(id)}, {"usages", usages}};
}

// Starts each test with the board loaded and an empty request log, and adds counting of dispatched
// events by id.
class BoardActionsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        if (HasFatalFailure()) return;
        ShowBoard();
        ASSERT_NE(CardOf(kHarvestable), nullptr) << "the demo farm's first page";
        // Lets the opening animations and the requests they lead to finish before the log is
        // cleared. Otherwise a late loading request would be counted among those of the test, and
        // checks on the first entry or on an empty log would fail.
        Run(1);
        Settle();
        server->requests().Clear();
    }
    // Looks up without inserting, so an event that was never posted reads as 0 and the method can
    // stay const.
    int Posts(EventID id) const { return posts.count(id) ? posts.at(id) : 0; }
    // Counting begins at this call, so it has to come before the action under test.
    void CountPosts(EventID id) {
        EventDispatcher::Instance().RegisterListener(id,
                                                     [this, id](const std::any&) { ++posts[id]; });
    }
    std::map<EventID, int> posts;
};

TEST_F(BoardActionsTest, TheDemoFarmComesInFromTheStandIn) {
    int shown = 0;
    for (int i = 0; i < FarmBoardView::kCards; ++i)
        shown += Card(i).gameObject().activeSelf();
    EXPECT_EQ(shown, 11) << "ten farms and the new-farm card";
    EXPECT_EQ(board->uiPage->GetTotalPage(), 2);
    ASSERT_TRUE(user().FarmingStats.has_value());
    EXPECT_GT(user().FarmingStats->totalHarvestable, 0);
    EXPECT_TRUE(board->btnHarvestAll->parent()->activeSelf());
    EXPECT_EQ(board->txtLe->text(), Helper::FormatNumber(user().FarmingStats->leWallet));
    EXPECT_TRUE(CardOf(kCrowNoLe)->crow->gameObject().activeSelf());
    EXPECT_EQ(CardOf(kThirsty)->imgLand->sprite(),
              ResourcesController::Instance().spriteLandYellow);
    // Tool slots from "my-tools": uses shown, none owned shows the add button.
    const auto& slots = board->uiFarmTools->uiItemArr;
    // A slot's index is its tool id less one: slot 2 shows the uses of tool 3.
    EXPECT_EQ(slots[2]->txtNum->text(), "3");
    EXPECT_TRUE(slots[2]->txtNum->gameObject().parent()->activeSelf());
    EXPECT_TRUE(slots[1]->btnAdd->activeSelf()) << "usages 0 is like no tool";
    EXPECT_TRUE(slots[4]->btnAdd->activeSelf()) << "a tool missing from the reply";
    EXPECT_FALSE(slots[0]->gameObject().activeSelf()) << "no farm selected: the bar is hidden";
}

TEST_F(BoardActionsTest, HarvestAllStreamsLeIntoTheCounterAndRefreshes) {
    const int before = user().UserLE();
    const int harvestable = user().FarmingStats->totalHarvestable;
    // The signs are noted before the harvest because they vanish with the reply. The sum covers
    // this page alone, while totalHarvestable spans the player's farms on both pages, so the two
    // amounts are kept apart below.
    std::vector<UIItemCardFull*> signs;
    int onPage = 0;
    for (auto& card : board->uiItemCardFullList) {
        if (card->ShowsHarvestSign()) {
            signs.push_back(card.get());
            onPage += static_cast<int>(card->data->totalHarvest);
        }
    }
    // With a single sign, one event per card could not be told from one event for the whole
    // harvest.
    ASSERT_GE(signs.size(), 2u);
    CountPosts(EventID::UserInfoChanged);

    board->OnBtnHarvestAll();
    ASSERT_TRUE(RunUntil([&] { return !signs[0]->ShowsHarvestSign(); }));
    // First particles leave at once: the cached totals move, the balance does not yet.
    Frames(2);
    // The cached total drops by the page's share at launch, whereas the balance waits for the
    // particles to land. Farms on the other page stay in the total until the backend's totals
    // arrive.
    EXPECT_EQ(user().FarmingStats->totalHarvestable, harvestable - onPage);
    EXPECT_EQ(user().UserLE(), before);
    EXPECT_EQ(Posts(EventID::UserInfoChanged), 0);
    for (auto* card : signs)
        EXPECT_FALSE(card->ShowsHarvestSign());

    // The first particle lands after its flight: each card raises the balance by its amount.
    const double left = Now();
    ASSERT_TRUE(RunUntil(
        [&] { return Posts(EventID::UserInfoChanged) >= static_cast<int>(signs.size()); }));
    // The start time is read after the two frames above, about 0.033 s into the flight, so the
    // measured time can come out that much short. The tolerance of 0.05 s, three frames, covers
    // it.
    EXPECT_NEAR(Now() - left, VFXLeFly::kFlightSeconds, 0.05);
    EXPECT_EQ(user().UserLE(), before + onPage);
    EXPECT_EQ(Posts(EventID::UserInfoChanged), static_cast<int>(signs.size()));

    // The completions and the cards' count-downs ask for the page, the tools and the totals.
    Run(1.2);
    Settle();
    const auto paths = BoardPaths();
    EXPECT_EQ(CountOf(paths, "POST farms/harvest-all"), 1);
    // These are lower bounds since several cards trigger reloads. The page is asked for twice per
    // card, once on completion and once by the count-down, so two signs give at least four
    // requests.
    EXPECT_GE(CountOf(paths, "GET farming-stats"), static_cast<int>(signs.size()));
    EXPECT_GE(CountOf(paths, "GET my-tools"), static_cast<int>(signs.size()));
    EXPECT_GE(CountOf(paths, "GET v2/farms/"), 2 * static_cast<int>(signs.size()));
    // The stand-in moved every farm's LE into the wallet; the totals reply sets the balance.
    EXPECT_EQ(user().FarmingStats->totalHarvestable, 0);
    // Here the balance has risen by the full harvestable amount, not just the page's share added
    // by the particles: the reply overrides the local sum.
    EXPECT_EQ(user().UserLE(), before + harvestable);
    EXPECT_FALSE(board->btnHarvestAll->parent()->activeSelf());
    // The label is given a further 0.6 s to catch up with the balance before its text is compared.
    Run(0.6);
    EXPECT_EQ(board->txtLe->text(), Helper::FormatNumber(before + harvestable));
    EXPECT_EQ(signs[0]->txtLe->text(), "0");
}

TEST_F(BoardActionsTest, HarvestAllWithNothingOnThePageStillRefreshes) {
    // Hiding the signs leaves no card to send particles from, so no completion can ask for the
    // reload. The handler must do it itself, and exactly once, or the board would keep showing the
    // old totals.
    for (auto& card : board->uiItemCardFullList)
        card->imgHarvest->gameObject().SetActive(false);
    board->HarvestAllSuccess(R"({"status":0,"data":{"amount":16}})");
    Settle();
    const auto paths = BoardPaths();
    EXPECT_EQ(CountOf(paths, "GET farming-stats"), 1);
    EXPECT_EQ(CountOf(paths, "GET my-tools"), 1);
    EXPECT_EQ(CountOf(paths, "GET v2/farms/"), 1);
}

TEST_F(BoardActionsTest, HarvestAllFailureShowsTheErrorAndChangesNothing) {
    const int before = user().UserLE();
    // A status other than 0 is a failure even though the reply parses. The second of running time
    // would expose a particle or reload started by mistake.
    board->HarvestAllSuccess(R"({"status":7})");
    EXPECT_FALSE(ToastText().empty());
    Run(1);
    EXPECT_EQ(user().UserLE(), before);
    EXPECT_TRUE(CardOf(kHarvestable)->ShowsHarvestSign());
    EXPECT_TRUE(BoardPaths().empty());
}

TEST_F(BoardActionsTest, HarvestOneFarm) {
    auto* card = CardOf(kHarvestable);
    const int before = user().UserLE();
    card->OnBtnHarvest();
    // Checked before any frame is stepped: the overlay goes up within the press itself and comes
    // down once the reply has been handled.
    EXPECT_TRUE(root->IsLoading());
    ASSERT_TRUE(RunUntil([&] { return !card->ShowsHarvestSign(); }));
    EXPECT_FALSE(root->IsLoading());
    Run(0.6);
    // The farm held 36 LE, credited after the flight, hence the 0.6 s wait.
    EXPECT_EQ(user().UserLE(), before + 36);
    const auto paths = BoardPaths();
    EXPECT_EQ(paths.front(), std::string("POST farms/") + kHarvestable + "/harvest");
}

TEST_F(BoardActionsTest, WaterOnAThirstyFarmPlaysOnItsCardEvenAfterADeselect) {
    auto* thirsty = CardOf(kThirsty);
    thirsty->OnBtnSelect();
    // Gives the tool bar time to slide in before its slot is used.
    Run(0.6);
    const auto& water = board->uiFarmTools->uiItemArr[2];
    EXPECT_TRUE(water->gameObject().activeSelf()) << "the bar slides in with a selection";
    EXPECT_TRUE(water->btnApply->interactable());
    water->OnBtnApply();
    thirsty->OnBtnSelect();  // deselected while the request is in flight
    EXPECT_EQ(board->GetFarmSelected(), nullptr);
    Settle();
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].path, "farms/apply-tool");
    // Parsing with exceptions off turns a malformed body into a discarded value, which fails the
    // comparison instead of throwing. Json keeps insertion order, so the order of the keys counts
    // as well.
    const Json body = Json::parse(requests[0].body, nullptr, false);
    // The farm id is fixed when the request is made, so the deselect that follows changes neither
    // the body nor the card refreshed by the reply.
    EXPECT_EQ(body, (Json{{"farmId", kThirsty}, {"toolId", 3}}));
    EXPECT_EQ(thirsty->imgLand->sprite(), ResourcesController::Instance().spriteLandGreen)
        << "the card of that farm is refreshed";
    // One of the three uses is spent, and the slot shows the reloaded count.
    EXPECT_EQ(board->uiFarmTools->uiItemArr[2]->txtNum->text(), "2");
}

// The same road through real pointer input: every control on it must take the press itself, not
// lose it to the card's pictures and texts drawn over it.
TEST_F(BoardActionsTest, APlayerSelectsAndWatersAFarmWithThePointer) {
    engine::ui::UiTestDriver pointer(*test);
    // Clicks an object at its centre after checking that a press there would reach it. ASSERT_TRUE
    // returns from the lambda alone, so an unreachable control skips its click and records a
    // failure while the test body carries on.
    const auto tap = [&](engine::GameObject& object) {
        engine::Vec2 centre;
        const auto reachable = pointer.CheckClickable(object, &centre);
        ASSERT_TRUE(reachable) << reachable;
        pointer.Click(centre);
    };
    auto* thirsty = CardOf(kThirsty);
    ASSERT_NE(thirsty, nullptr);
    // The card's middle is its land picture: a press there selects the card.
    tap(thirsty->imgLand->gameObject());
    ASSERT_EQ(board->GetFarmSelected(), thirsty);
    Run(0.6);
    const auto& water = board->uiFarmTools->uiItemArr[2];
    tap(water->btnApply->gameObject());
    Settle();
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].path, "farms/apply-tool");
    EXPECT_EQ(thirsty->imgLand->sprite(), ResourcesController::Instance().spriteLandGreen);

    // Pressing the selected card again lets it go, and the bar slides away.
    tap(thirsty->gameObject());
    EXPECT_EQ(board->GetFarmSelected(), nullptr);

    auto* harvestable = CardOf(kHarvestable);
    const int before = user().UserLE();
    tap(harvestable->imgHarvest->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !harvestable->ShowsHarvestSign(); }));
    // Lets the particles land and the follow-up reloads start, so the 36 LE are in the balance
    // before the next press.
    Run(1.5);
    EXPECT_EQ(user().UserLE(), before + 36);
    Settle();
    tap(*board->btnHarvestAll);
    Settle();
    Run(1.5);
    Settle();
    EXPECT_EQ(CountOf(BoardPaths(), "POST farms/harvest-all"), 1);
}

TEST_F(BoardActionsTest, TheBoardsButtonsTakeTheirPresses) {
    engine::ui::UiTestDriver pointer(*test);
    for (const char* name :
         {"UIMain/UIScreenFarm/Header/Setting", "BtnNewFarm", "BtnFilter", "BtnFarmed"}) {
        auto* object = engine::ui::UiTestDriver::FindNamed(name);
        ASSERT_NE(object, nullptr) << name;
        // CheckClickable asks whether a press would arrive without making one, so going through
        // the four buttons opens nothing.
        EXPECT_TRUE(pointer.CheckClickable(*object)) << name;
    }
    ASSERT_TRUE(pointer.ClickNamed("BtnFarmed"));
    Run(0.5);
    auto* totals = FarmBoardView::FarmedInfoOf(*board);
    ASSERT_NE(totals, nullptr);
    EXPECT_TRUE(totals->gameObject().activeSelf());
    // Closes the box again so that it cannot come between the pointer and the page arrow.
    totals->gameObject().SetActive(false);

    engine::Vec2 centre;
    const auto next = pointer.CheckClickable(board->uiPage->imgNext->gameObject(), &centre);
    ASSERT_TRUE(next) << next;
    pointer.Click(centre);
    // Pages count from 0, so one step forward from the first gives 1.
    EXPECT_EQ(board->GetOffsetPage(), 1);
}

TEST_F(BoardActionsTest, CrowToolChasesTheCrowOfTheFarmThatAskedOnly) {
    auto* crowCard = CardOf(kCrowNoLe);
    crowCard->OnBtnSelect();
    board->RequestApplyTool(std::any(Tool(EnumToolId::Crow, 2)));
    // A page change moves another farm onto the card before the reply: nothing plays there.
    board->ApplyToolSuccess("not-on-this-page", 4, R"({"status":0})");
    // The reply named a farm that no card shows, so the crow stays although its card is selected.
    // It leaves after Settle, when the answer to the real request comes in.
    EXPECT_TRUE(crowCard->crow->gameObject().activeSelf());
    Settle();
    EXPECT_FALSE(crowCard->crow->gameObject().activeSelf());
}

TEST_F(BoardActionsTest, ToolRefusals) {
    // No farm selected: nothing is sent.
    board->RequestApplyTool(std::any(Tool(EnumToolId::Water, 3)));
    // A cancelled farm refuses before any request.
    CardOf(kCancelledNoLe)->OnBtnSelect();
    board->RequestApplyTool(std::any(Tool(EnumToolId::Water, 3)));
    EXPECT_EQ(ToastText(), "Farm is Canceled");
    // Cleared between steps, since a toast left open would let the next text check read the old
    // message.
    DismissToast();
    // A slot without uses answers with the information toast and posts nothing.
    int applies = 0;
    EventDispatcher::Instance().RegisterListener(EventID::ApplyTool,
                                                 [&](const std::any&) { ++applies; });
    board->uiFarmTools->uiItemArr[1]->OnBtnApply();
    EXPECT_EQ(ToastText(), "You need to buy this tool to use");
    EXPECT_EQ(applies, 0);
    DismissToast();
    board->uiFarmTools->uiItemArr[4]->OnBtnAdd();
    EXPECT_EQ(ToastText(), "This feature is coming soon!");
    Settle();
    // Settling first gives a request sent by any of these steps time to reach the log, so an empty
    // log covers them all.
    EXPECT_TRUE(BoardPaths().empty());
}

TEST_F(BoardActionsTest, AToolWithoutUsesIsRefusedByTheStandIn) {
    CardOf(kThirsty)->OnBtnSelect();
    // Claiming one use gets the request past the board's own checks, leaving the refusal to the
    // backend.
    board->RequestApplyTool(std::any(Tool(EnumToolId::Pot, 1)));  // the player owns none
    Settle();
    EXPECT_FALSE(ToastText().empty());
    EXPECT_EQ(CountOf(BoardPaths(), "GET farming-stats"), 0) << "a refusal reloads nothing";
}

TEST_F(BoardActionsTest, StopAFarmAfterConfirming) {
    auto* card = CardOf(kNew);
    card->OnBtnSelect();
    card->OnBtnRemove();
    ASSERT_TRUE(confirm->gameObject().activeSelf());
    EXPECT_EQ(confirm->txtDes->text(),
              "Remove " + card->txtId->text() + " from Farm?\nYou will lose all LE in this cycle.");
    confirm->OnBtnConfirm();
    // Holds right after the confirm press, before a frame has run, so it does not depend on the
    // reply.
    EXPECT_EQ(board->GetFarmSelected(), nullptr) << "the stopped farm is deselected first";
    Settle();
    const auto paths = BoardPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths[0], std::string("POST farms/") + kNew + "/deactivate/");
    EXPECT_EQ(ToastText(), std::string("You've removed the farm \"") + kNew + "\" successfully");
    EXPECT_EQ(CountOf(paths, "GET v2/farms/"), 1);
    EXPECT_EQ(CountOf(paths, "GET farming-stats"), 1);
    EXPECT_EQ(CountOf(paths, "GET my-tools"), 1);
    // The card is looked up again because the page has been reloaded. The farm keeps its id and
    // its place on the page; what goes is the plant, and the info box with it.
    ASSERT_NE(CardOf(kNew), nullptr);
    EXPECT_FALSE(CardOf(kNew)->boxInfo->gameObject().activeSelf()) << "now a slot without plant";
}

TEST_F(BoardActionsTest, RemoveADeadPlant) {
    auto* card = CardOf(kCancelledNoLe);
    // A cancelled farm takes another route through the same button: canRemovePlant leads to
    // "farm/remove-plant" with the id in the body, where a running farm is stopped through a path
    // that contains its id. No selection is needed.
    ASSERT_TRUE(card->canRemovePlant);
    card->OnBtnRemove();
    confirm->OnBtnConfirm();
    Settle();
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].path, "farm/remove-plant");
    EXPECT_EQ(Json::parse(requests[0].body, nullptr, false), (Json{{"farmId", kCancelledNoLe}}));
    EXPECT_EQ(CountOf(BoardPaths(), "GET v2/farms/"), 1);
}

TEST_F(BoardActionsTest, FailedToolsReplyKeepsTheSlots) {
    // Two replies to ignore: one with a failing status and an empty list, one with status 0 but no
    // data. Treating either as an empty tool list would wipe the 3 from the slot.
    board->uiFarmTools->LoadMyTools(R"({"status":9,"data":[]})");
    board->uiFarmTools->LoadMyTools(R"({"status":0})");
    EXPECT_EQ(board->uiFarmTools->uiItemArr[2]->txtNum->text(), "3");
    board->uiFarmTools->LoadMyTools(
        R"({"status":0,"data":[{"toolId":3,"usages":1},{"toolId":3,"usages":5}]})");
    // Tool 3 is listed twice, with 1 and 5 uses. The slot takes the first entry, so it shows
    // neither the later 5 nor the sum of 6.
    EXPECT_EQ(board->uiFarmTools->uiItemArr[2]->txtNum->text(), "1") << "the first match";
}

}  // namespace
}  // namespace boardtest
