/*
 * Checks the farm's world tree from its text helpers up to the running screen. The first tests
 * pass JSON rewards and levels to plain functions. The others start a farm day, change the demo
 * records where a case needs it, and then open the screen, because its labels are filled from what
 * it loads. Buttons are pressed by calling their handlers; Settle comes before a check that
 * depends on a request, and Run gives timed animation its seconds. Results are read from labels,
 * active objects, request counts and the server's balances, so a screen that disagrees with the
 * server shows up.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UINotice.h"
#include "farm/FarmDayFixture.h"
#include "farm/shop/UIBuySunBox.h"
#include "farm/worldtree/UIItemProgressWolrdTree.h"
#include "farm/worldtree/UIPopupRewardCalimWorldTree.h"
#include "farm/worldtree/UIPopupRewardReClaimWorldTree.h"
#include "farm/worldtree/UIPopupconfirmGiveWater.h"
#include "farm/worldtree/UIScreenWorldTree.h"
#include "farm/worldtree/WorldTreeRecords.h"
#include "farm/worldtree/WorldTreeRewardText.h"

namespace farmday {
namespace {

// Goes through the JSON conversion of the type, so the cases also cover how missing and wrongly
// typed fields are read, not just the text made from them.
WorldTreeReward Reward(const Json& json) {
    return json.get<WorldTreeReward>();
}

TEST(WorldTreeTextTest, RewardTextsJoinTheirParts) {
    // Parts are joined by " + " with LE after the saplings or the reward5 sentence. A missing,
    // negative or non-numeric amount adds nothing, so {"le", -5} with {"sapling", "x"} gives an
    // empty text, as does a reward that is not an object.
    const std::pair<Json, const char*> cases[] = {
        {{{"name", "reward2"}, {"sapling", 2}, {"le", 100}}, "2 Sunflower Saplings + 100 LE"},
        {{{"name", "reward5"}}, "Every plant is automatically fully watered for the next day"},
        {{{"name", "reward5"}, {"le", 7}},
         "Every plant is automatically fully watered for the next day + 7 LE"},
        {{{"name", "reward1"}}, ""},
        {{{"name", "reward1"}, {"le", -5}, {"sapling", "x"}}, ""},
        {Json::array(), ""},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(WorldTreeRewardText(Reward(json), 0), text) << json.dump();
    // The sun box count comes as a separate argument and goes last: 1 LE and 3 boxes give "1 LE +
    // 3 Sunbox". The 0 passed in the loop above adds no part.
    EXPECT_EQ(WorldTreeRewardText(Reward({{"le", 1}}), 3), "1 LE + 3 Sunbox");
}

TEST(WorldTreeTextTest, RowsNameTheirMilestoneLevel) {
    // Names that match no milestone fall back to level 1. "reward30" guards against prefix
    // matching, which would read it as level 3.
    const std::pair<const char*, int> names[] = {{"reward1", 1}, {"reward3", 3}, {"reward6", 6},
                                                 {"reward7", 1}, {"reward", 1},  {"bonus", 1},
                                                 {"reward30", 1}};
    for (const auto& [name, level] : names)
        EXPECT_EQ(WorldTreeRewardLevel(Reward({{"name", name}})), level) << name;
}

TEST(WorldTreeTextTest, ThePictureIndexStaysWithinThePictures) {
    // Levels count from 1 and pictures from 0, so level 4 takes index 3. Out-of-range levels are
    // clamped at both ends: -3 gives 0, and 7 with four pictures gives 3.
    const std::pair<int, std::size_t> levels[] = {{-3, 0}, {0, 0}, {1, 0},
                                                  {4, 3},  {7, 3}, {1000000, 3}};
    for (const auto& [level, index] : levels)
        EXPECT_EQ(UIScreenWorldTree::TreePictureIndex(level, 4), index) << level;
    // With no pictures, count minus one would wrap around in an unsigned type. The answer is 0
    // instead, which is still no valid index into an empty list, so a caller has to check for that
    // itself.
    EXPECT_EQ(UIScreenWorldTree::TreePictureIndex(3, 0), 0u);
}

class WorldTreeTest : public FarmDayTest {
protected:
    void SetUp() override {
        SetUpDay(true);
        // A failed ASSERT inside SetUpDay returns from that function only. Without this check the
        // next line would go on to use a root that may not have been set up.
        if (HasFatalFailure()) return;
        tree = root->uiScreenWorldTree.get();
        root->ShowFarmBoard(false);
        Settle();
    }
    // Opens through the bottom bar's button, as a player does. The wait covers activation, Settle
    // the loading of the data, and the last 0.6 seconds the fade, after which the opening test
    // expects an alpha of 1.
    void Open() {
        root->uiBottoms->OnBtnShowWorldTree();
        ASSERT_TRUE(RunUntil([&] { return tree->gameObject().activeSelf(); }));
        Settle();
        Run(0.6);
    }
    // Tool 3 holds the water the player can give. This changes an entry the player already has and
    // adds none, and it has to run before Open for the screen to show the new number.
    void SetWater(int usages) {
        WithDemo([&](services::Player& player, services::World&) {
            for (auto& tool : player.tools)
                if (tool.toolId == 3) tool.usages = usages;
        });
    }
    // Sets both numbers that a milestone depends on: the shared total decides whether it is
    // reached, the player's own share whether it can be claimed. A total of 2,300 gives "unclaim"
    // for the first row with a share of 0, and "claim" with a share of 20.
    void SetTotal(int total, int mine) {
        WithDemo([&](services::Player& player, services::World& world) {
            world.worldTreeWater = total;
            player.worldTree.myWater = mine;
        });
    }
    // at() throws on a bad index, so a missing row fails the test instead of reading past the
    // list.
    UIItemProgressWolrdTree& Item(int i) { return *tree->uiItems.at(i); }
    // "claim", "unclaim", "claimed" or "notfinish".
    std::string State(int i) {
        // The order matters: an inactive boxActive means the milestone is not reached, whatever
        // the buttons say. After that the first active button decides, and "?" matches no expected
        // state, so a reached row without a button fails.
        auto& item = Item(i);
        if (!item.boxActive->activeSelf()) return "notfinish";
        if (item.btnClaim->activeSelf()) return "claim";
        if (item.btnUnclaim->activeSelf()) return "unclaim";
        return item.btnClaimed->activeSelf() ? "claimed" : "?";
    }

    UIScreenWorldTree* tree = nullptr;
};

TEST_F(WorldTreeTest, OpensWithTheTreeItsMilestonesAndTheCounters) {
    Open();
    EXPECT_EQ(tree->txtTotalWater->text(), "2,300");
    EXPECT_EQ(tree->txtYourContribution->text(), "0");
    EXPECT_EQ(tree->txtWater->text(), "3");
    EXPECT_EQ(tree->txtLe->text(), "500");
    EXPECT_EQ(tree->yourTotalWater, 3);
    EXPECT_EQ(State(0), "unclaim") << "reached, but the player gave no water yet";
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(State(i), "notfinish") << i;
    // The second milestone lies 200 above the starting total of 2,300; the watering test below
    // closes exactly this gap.
    EXPECT_EQ(Item(1).txtWater->text(), "2,500");
    EXPECT_TRUE(tree->imgWorldTree->gameObject().activeSelf());
    EXPECT_EQ(tree->imgWorldTree->sprite(), tree->spriteTrees[0]) << "level 1";
    EXPECT_FALSE(tree->spineWorldTree->activeSelf());
    EXPECT_TRUE(tree->boxYesterday->activeSelf());
    EXPECT_FALSE(root->uiBottoms->isShowSetting);
    EXPECT_FLOAT_EQ(tree->cvGroupStatus->alpha(), 1);
    Save("world_tree");
}

TEST_F(WorldTreeTest, GrownTreesSwayAndTheLevelsPickTheirPictures) {
    // This total is enough for level 6, where the animated tree takes the place of the picture.
    SetTotal(40000, 0);
    Open();
    EXPECT_TRUE(tree->spineWorldTree->activeSelf()) << "level 6";
    EXPECT_FALSE(tree->imgWorldTree->gameObject().activeSelf());
    Save("world_tree_grown");
    const std::pair<int, int> levels[] = {{0, 0}, {1, 0}, {4, 3}, {9, 3}};
    for (const auto& [level, index] : levels) {
        // A reply is handed straight to the screen, which starts from the animated tree, so each
        // pass also proves that the picture view has replaced it. Level 0 shares the first picture
        // with level 1, and 9 shares the last with level 4.
        tree->UpdateDataWorldTree(Json{{"status", 0}, {"data", {{"level", level}}}}.dump());
        EXPECT_EQ(tree->imgWorldTree->sprite(), tree->spriteTrees[index]) << level;
        EXPECT_FALSE(tree->spineWorldTree->activeSelf()) << level;
    }
}

TEST_F(WorldTreeTest, WateringMovesTheSharedTotalAcrossAMilestone) {
    SetWater(300);
    Open();
    tree->OnBtnGiveWater();
    Run(0.4);
    auto& popup = *tree->uiPopupConfirmGiveWater;
    EXPECT_EQ(popup.txtTotalWater->text(), "You have: 300");
    EXPECT_EQ(popup.inputNum->text(), "20");
    // imgAc marks the button for the end of the range where the field stands: Min while it holds
    // 20, then Max at 300, when Min changes to imgDis.
    EXPECT_EQ(popup.btnMin->gameObject().GetComponent<engine::ui::Image>()->sprite(), popup.imgAc);
    Save("give_water");
    // The field is corrected when editing ends, to between 20 and the water held: 5 becomes 20,
    // 500 becomes 300, and 120 stays.
    const std::pair<const char*, const char*> entries[] = {
        {"5", "20"}, {"500", "300"}, {"120", "120"}};
    for (const auto& [typed, kept] : entries) {
        popup.inputNum->setText(typed);
        popup.OnInputNumEnd(typed);
        EXPECT_EQ(popup.inputNum->text(), kept) << typed;
    }
    popup.OnBtnMax();
    EXPECT_EQ(popup.inputNum->text(), "300");
    EXPECT_EQ(popup.btnMax->gameObject().GetComponent<engine::ui::Image>()->sprite(), popup.imgAc);
    EXPECT_EQ(popup.btnMin->gameObject().GetComponent<engine::ui::Image>()->sprite(), popup.imgDis);

    // 2,300 + 200 lands exactly on 2,500, so this also checks that a milestone counts as reached
    // at equality. The player keeps 300 - 200 = 100.
    popup.inputNum->setText("200");
    popup.OnBtnConfirm();
    Settle();
    Run(0.6);
    EXPECT_FALSE(popup.isShow);
    EXPECT_EQ(ServerTool(3), 100);
    EXPECT_EQ(tree->txtTotalWater->text(), "2,500");
    EXPECT_EQ(tree->txtYourContribution->text(), "200");
    EXPECT_EQ(tree->txtWater->text(), "100");
    // This row was reached before; the player's first contribution is what turns it from "unclaim"
    // to "claim".
    EXPECT_EQ(State(0), "claim");
    EXPECT_EQ(State(1), "claim") << "the watering reached 2,500";
    EXPECT_EQ(State(2), "notfinish");
}

TEST_F(WorldTreeTest, WithLittleWaterTheFieldStillStartsAtTwenty) {
    SetWater(10);
    Open();
    tree->OnBtnGiveWater();
    auto& popup = *tree->uiPopupConfirmGiveWater;
    popup.OnBtnMin();
    EXPECT_EQ(popup.inputNum->text(), "20");
    // The player holds 10, less than the minimum of 20. An entry below the minimum is raised to 20
    // and not lowered again to the water held, while 30 is cut to 10.
    const std::pair<const char*, const char*> entries[] = {{"5", "20"}, {"30", "10"}};
    for (const auto& [typed, kept] : entries) {
        popup.inputNum->setText(typed);
        popup.OnInputNumEnd(typed);
        EXPECT_EQ(popup.inputNum->text(), kept) << typed;
    }
}

TEST_F(WorldTreeTest, ARefusedAmountSendsNothing) {
    SetWater(10);
    Open();
    tree->OnBtnGiveWater();
    auto& popup = *tree->uiPopupConfirmGiveWater;
    for (const char* typed : {"", "0", "-3"}) {
        // Setting the text without notifying skips the correction at the end of editing, so
        // OnBtnConfirm meets the raw text and has to judge it itself.
        popup.inputNum->SetTextWithoutNotify(typed);
        popup.OnBtnConfirm();
        Settle();
        EXPECT_EQ(ToastTitle(), "Info") << typed;
        EXPECT_EQ(ToastText(), "Enter a whole number of at least 1") << typed;
        // Clears the toast so that the next round cannot pass on the one left by this round.
        DismissToast();
    }
    // The refusal happens before any request, and the popup stays open for another try.
    EXPECT_EQ(CountPath("POST world-tree/give-waters"), 0);
    EXPECT_TRUE(popup.isShow);

    // More than the water the player holds: the stand-in refuses, the popup has closed.
    popup.inputNum->SetTextWithoutNotify("20");
    // 20 is a whole number of at least 1, so the popup sends it; the refusal comes from the
    // server, which leaves both the player's 10 and the shared total as they were.
    popup.OnBtnConfirm();
    Settle();
    EXPECT_FALSE(popup.isShow);
    EXPECT_EQ(ToastTitle(), "Error");
    EXPECT_EQ(ToastText(), "You have no water left to give today.");
    EXPECT_EQ(ServerTool(3), 10);
    EXPECT_EQ(tree->txtTotalWater->text(), "2,300");
}

TEST_F(WorldTreeTest, EachMilestoneStateShowsItsButton) {
    struct Case {
        const char* status;
        bool available;
        const char* state;
    };
    // The status is looked at first: "notfinish" stays so even when available is true, "finish" is
    // split by available into "claim" and "unclaim", and an unknown status is shown as claimed.
    const Case cases[] = {{"notfinish", true, "notfinish"},
                          {"finish", true, "claim"},
                          {"finish", false, "unclaim"},
                          {"claimed", false, "claimed"},
                          {"anything", true, "claimed"}};
    for (const auto& c : cases) {
        Item(0).Init({c.status, 1000, 1}, c.available);
        EXPECT_EQ(State(0), c.state) << c.status << " " << c.available;
        EXPECT_EQ(Item(0).txtWater->text(), "1,000");
    }
}

TEST_F(WorldTreeTest, AMilestoneIsClaimedOnce) {
    // The total stays at its starting value; the share of 20 is what makes the first milestone
    // claimable.
    SetTotal(2300, 20);
    Open();
    ASSERT_EQ(State(0), "claim");
    Item(0).OnBtnClaim();
    Settle();
    auto& popup = *tree->uiPopupRewardClaim;
    EXPECT_TRUE(popup.isShow);
    Frames(2);
    EXPECT_EQ(popup.txtReward->text(), "100 LE");
    EXPECT_TRUE(popup.txtReward->gameObject().activeSelf());
    // 500 + 100 LE is already in the wallet before the popup's own button is pressed. That button
    // closes the popup and refreshes the screen; it pays nothing more.
    EXPECT_EQ(ServerWallet(), 600);
    Save("milestone_reward");

    // Counted just before the press, so the check below sees exactly one refresh caused by it.
    const int stats = CountPath("GET farming-stats");
    popup.OnBtnClaim();
    Settle();
    Run(0.6);
    EXPECT_FALSE(root->uiBuySunBox->isShow) << "no sun box in this reward";
    EXPECT_EQ(CountPath("GET farming-stats"), stats + 1);
    EXPECT_EQ(State(0), "claimed");
    EXPECT_EQ(tree->txtLe->text(), "600");

    // Claims past the row's button, which no longer offers it, to show that the server itself
    // refuses a second claim. Levels count from 1, so this is the row Item(0).
    tree->ClaimRewardCurrent(1);
    Settle();
    EXPECT_EQ(ToastTitle(), "Error");
    EXPECT_EQ(ToastText(), "You have already claimed this reward.");
    EXPECT_EQ(ServerWallet(), 600);
}

TEST_F(WorldTreeTest, AMilestoneSunBoxOpensBeforeTheRefresh) {
    SetTotal(5000, 50);
    Open();
    ASSERT_EQ(State(2), "claim");
    Item(2).OnBtnClaim();
    Settle();
    auto& popup = *tree->uiPopupRewardClaim;
    Frames(2);
    EXPECT_EQ(popup.txtReward->text(), "2 Sunbox");
    // Taken after the claim, so a refresh made too early, while the box is still open, would show
    // as a difference.
    const int stats = CountPath("GET farming-stats");
    popup.OnBtnClaim();
    Settle();
    auto& box = *root->uiBuySunBox;
    EXPECT_TRUE(box.isShow);
    EXPECT_EQ(CountPath("GET farming-stats"), stats) << "the refresh waits for the box";
    // The gift is still showing after 2.1 seconds and gone 0.7 seconds later, when the contents
    // can be read. Other tests wait the same 2.8 seconds in one step.
    Run(2.1);
    EXPECT_TRUE(box.rectGift->gameObject().activeSelf());
    Run(0.7);
    EXPECT_FALSE(box.rectGift->gameObject().activeSelf());
    EXPECT_EQ(box.txtGiftList[0]->text(), "100x") << "le";
    EXPECT_FALSE(box.giftList[1]->activeSelf()) << "no saplings in it";
    EXPECT_EQ(box.txtGiftList[2]->text(), "10x") << "water";
    Save("milestone_sun_box");
    box.OnBtnClaim();
    Settle();
    // Closing the box releases the refresh that was held back.
    EXPECT_EQ(CountPath("GET farming-stats"), stats + 1);
}

TEST_F(WorldTreeTest, ABoxCountWithoutContentsOpensNoBox) {
    Open();
    auto& popup = *tree->uiPopupRewardClaim;
    // A count in "sunBox" alone gives neither text nor box. The second Show below adds
    // "sunBoxReward", and its quantity of 2 is what the text uses, not the 1 in "sunBox".
    popup.Show(Json{{"name", "reward3"}, {"sunBox", 1}});
    EXPECT_EQ(popup.txtReward->text(), "");
    popup.OnBtnClaim();
    Settle();
    EXPECT_FALSE(root->uiBuySunBox->isShow);
    popup.Show(Json{{"name", "reward3"}, {"sunBox", 1}, {"sunBoxReward", {{"quantity", 2}}}});
    EXPECT_EQ(popup.txtReward->text(), "2 Sunbox");
}

TEST_F(WorldTreeTest, YesterdaysRewardOpensEachSunBoxInTurn) {
    Open();
    tree->OnBtnClaimYesterday();
    Settle();
    Run(0.4);
    auto& popup = *tree->uiPopupRewardReClaim;
    ASSERT_TRUE(popup.isShow);
    // The number after R is the milestone level taken from the reward's name. Up to three lines,
    // as here, are centred; the next test shows the layout for four.
    EXPECT_EQ(popup.txtRewards[0]->text(), "<color=#336633><b>R1:</b></color> 50 LE");
    EXPECT_EQ(popup.txtRewards[1]->text(),
              "<color=#336633><b>R2:</b></color> 1 Sunflower Saplings");
    EXPECT_EQ(popup.txtRewards[2]->text(), "<color=#336633><b>R3:</b></color> 2 Sunbox");
    EXPECT_EQ(popup.txtRewards[0]->alignment(), engine::ui::TextAnchor::MiddleCenter);
    EXPECT_FALSE(popup.txtRewards[3]->gameObject().activeSelf());
    Save("yesterday_reward");

    const int datas = CountPath("GET world-tree/datas");
    popup.OnBtnClaim();
    Settle();
    auto& box = *root->uiBuySunBox;
    ASSERT_TRUE(box.isShow);
    Run(2.8);
    EXPECT_EQ(box.txtGiftList[0]->text(), "50x");
    EXPECT_TRUE(box.giftList[3]->activeSelf()) << "a small pot";
    EXPECT_FALSE(box.giftList[4]->activeSelf()) << "no pot in the first box";
    box.OnBtnClaim();
    Settle();
    // Claiming one box advances the index, reloads the tree and opens the next box. The reload
    // therefore happens once per box: one more request here and two after the second.
    EXPECT_EQ(popup.indexSunBox, 1);
    EXPECT_EQ(CountPath("GET world-tree/datas"), datas + 1);
    EXPECT_TRUE(box.isShow) << "the second box opens";
    // The same box object is used again, so its gift has to be back in place before the second
    // opening is played.
    EXPECT_TRUE(box.rectGift->gameObject().activeSelf());
    Run(2.8);
    EXPECT_EQ(box.txtGiftList[0]->text(), "20x");
    EXPECT_TRUE(box.giftList[4]->activeSelf()) << "a pot";
    box.OnBtnClaim();
    Settle();
    Run(0.4);
    EXPECT_FALSE(box.isShow);
    EXPECT_EQ(CountPath("GET world-tree/datas"), datas + 2);
    EXPECT_FALSE(tree->boxYesterday->activeSelf()) << "claimed";

    // The handler is called although its box is hidden now, so the refusal has to come from the
    // server.
    tree->OnBtnClaimYesterday();
    Settle();
    EXPECT_EQ(ToastTitle(), "Error");
}

TEST_F(WorldTreeTest, FourRewardsAlignToTheTopLeft) {
    Open();
    auto& popup = *tree->uiPopupRewardReClaim;
    // The name "odd" matches no milestone, so its line is labelled R1 by the same fallback to
    // level 1. The fourth entry is also what moves the lines to the upper left.
    const Json rewards = Json::array({{{"name", "reward1"}, {"le", 1}},
                                      {{"name", "reward2"}, {"le", 2}},
                                      {{"name", "reward3"}, {"le", 3}},
                                      {{"name", "odd"}, {"le", 4}}});
    popup.Show(Json{{"rewards", rewards}});
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(popup.txtRewards[i]->gameObject().activeSelf()) << i;
        EXPECT_EQ(popup.txtRewards[i]->alignment(), engine::ui::TextAnchor::UpperLeft) << i;
    }
    EXPECT_EQ(popup.txtRewards[3]->text(), "<color=#336633><b>R1:</b></color> 4 LE");
    EXPECT_FALSE(popup.txtRewards[4]->gameObject().activeSelf());
    // The reply names no sun boxes, so nothing is left over for the claim button to open.
    EXPECT_TRUE(popup.sunBoxs.is_null());
}

TEST_F(WorldTreeTest, BackUnfoldsTheBarAndShowsTheBoard) {
    Open();
    tree->OnBtnBack();
    Settle();
    EXPECT_FALSE(tree->gameObject().activeSelf());
    EXPECT_TRUE(board->gameObject().activeSelf());
}

}  // namespace
}  // namespace farmday
