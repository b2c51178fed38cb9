// The two tool upgrade popups of the trip, answered by the local gathering server: requirements
// held against needed, the confirm only when all are met, one request however often it is
// pressed, the stamina test and the server's refusals (stamina, the table's end), and the info
// popup's offer before and after an upgrade.
#include <memory>

#include "core/player/UserModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gathering/inventory/InventoryItemView.h"
#include "gathering/progression/GatheringUserInfoPopup.h"
#include "gathering/progression/LevelProgressionPopup.h"
#include "gathering/progression/ProgressionLevelUpPopup.h"
#include "gathering/progression/UIPopupUpgradeGatheringTools.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/TripFixture.h"
#include "gathering/trip/UIToastFishing.h"

namespace {

using namespace Dravik::Tessel;

// Starts a trip and picks out its two upgrade popups. The tests give a popup a small table, set
// level and stamina on the user, press the handler, then run the engine until the local server has
// answered.
class UpgradePopupsTest : public triptest::TripTest {
protected:
    void SetUp() override {
        // When the trip does not begin, both popup pointers stay null and nothing of the
        // controller is touched.
        if (!BeginTrip()) return;
        levelUp = controller->progressionLevelUpPopup.get();
        // Reached through the chopping row of the info popup, yet the tests open the same popup
        // for Mining and Boss as well; Show decides the type.
        upgrade = controller->userInfoPopup->chopping->upgradePopup.get();
        ASSERT_NE(levelUp, nullptr);
        ASSERT_NE(upgrade, nullptr);
    }
    // A hidden view answers "hidden" instead of its text, so one string comparison covers both
    // visibility and amount.
    std::string Requirement(int i) {
        auto& view = *levelUp->requirementsView[static_cast<std::size_t>(i)];
        return view.gameObject().activeSelf() ? view.txtAmount->text() : "hidden";
    }
    // A toast that is not on screen counts as no message, so text left in the label from before
    // cannot satisfy a check.
    std::string Toast() {
        return controller->toast->gameObject().activeSelf() ? controller->toast->txtDes->text()
                                                            : "";
    }
    // A table of the given thresholds, each level with these requirements.
    static std::shared_ptr<GatheringProgressionConfig> Table(
        std::vector<int> exp, std::optional<std::vector<InventoryItem>> needs = std::nullopt,
        int fee = 100) {
        // Mining entries get fee, description and prefab because the tools popup is tested with
        // them. Chopping entries take the threshold and requirements and keep their default fee.
        auto table = std::make_shared<GatheringProgressionConfig>();
        for (int threshold : exp) {
            MiningProgression entry;
            entry.gameType = MiniGameType::Mining;
            entry.exp = threshold;
            entry.upgradeLEFee = fee;
            entry.requiements = needs;
            // The description carries the threshold, so a test can tell from the text which entry
            // the popup read.
            entry.toNextLevelDecription = "Level " + std::to_string(threshold);
            table->mining.push_back(entry);
            ChoppingProgression chop;
            chop.exp = threshold;
            chop.requiements = needs;
            table->chopping.push_back(chop);
            table->miningLevelPrefabs.push_back("ui/gathering/tool_pickaxe");
        }
        return table;
    }
    // Runs the engine long enough for the local server's answer to arrive. Checks on level,
    // stamina and the loading object belong after this call, and checks on the pending request
    // before it.
    void AnswerUpgrade() { test->Run(3.2); }

    ProgressionLevelUpPopup* levelUp = nullptr;
    UIPopupUpgradeGatheringTools* upgrade = nullptr;
};

TEST_F(UpgradePopupsTest, TheLevelUpPopupWeighsItsRequirements) {
    using G = GatheringItemInventory;
    // The confirm column is the expected button state: 1 when the requirements are met, 0 when one
    // is missing.
    struct Case {
        const char* name;
        std::optional<std::vector<InventoryItem>> needs;
        std::vector<std::string> shown;
        int confirm;
    };
    // Texts read held/needed, with a thousands separator in the held amount. A missing list means
    // nothing is required, so the confirm is on. The last row has four requirements for three
    // views: the fourth is not displayed and the confirm is still expected on.
    const Case cases[] = {
        {"nothing held",
         std::vector<InventoryItem>{{0, 3, G::CommonRock}},
         {"0/3", "hidden", "hidden"},
         0},
        {"LE held",
         std::vector<InventoryItem>{{0, 200, G::LE}},
         {"1,500/200", "hidden", "hidden"},
         1},
        {"no list", std::nullopt, {"hidden", "hidden", "hidden"}, 1},
        {"more than the views",
         std::vector<InventoryItem>{
             {0, 1, G::LE}, {0, 1, G::LE}, {0, 1, G::LE}, {0, 9, G::RareGem}},
         {"1,500/1", "1,500/1", "1,500/1"},
         1},
    };
    // Set once for all rows, which works because showing the popup spends nothing; the check at
    // the end of each row holds it to that.
    user().SetUserLE(1500);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The table is replaced before Show, so each row is weighed against its own requirements.
        levelUp->config = Table({0, 100, 300}, row.needs);
        levelUp->Show(MiniGameType::Chopping);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Requirement(i), row.shown[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(levelUp->confirmBtnState->state(), row.confirm);
        EXPECT_EQ(levelUp->txtLevelUpgrade->text(), "1");
        EXPECT_EQ(user().UserLE(), 1500) << "nothing is consumed";
    }
}

TEST_F(UpgradePopupsTest, AConfirmSendsOneUpgradeAndTheTableEndOffersNone) {
    levelUp->config = Table({0, 100, 300}, std::nullopt);
    // Enough for three upgrades at the server's price of 100, so a second request slipping through
    // would show as 100 left instead of 200.
    user().UserStamina(300);
    levelUp->Show(MiniGameType::Chopping);
    ASSERT_EQ(levelUp->confirmBtnState->state(), 1);
    levelUp->ConfirmClick();
    EXPECT_TRUE(controller->loading->activeSelf());
    // Pressed again while the first request is unanswered: it must be logged and dropped.
    levelUp->ConfirmClick();
    EXPECT_EQ(Count("An upgrade is already asked for"), 1);
    AnswerUpgrade();
    EXPECT_FALSE(controller->loading->activeSelf());
    EXPECT_EQ(user().ChoppingLevel(), 2) << "one level, not two";
    EXPECT_EQ(Stamina(), 200);
    EXPECT_TRUE(levelUp->effObj->activeSelf()) << "the effect plays";

    // Level 2 is this table's last: nothing more to raise.
    levelUp->Show(MiniGameType::Chopping);
    EXPECT_EQ(levelUp->confirmBtnState->state(), 0);
    // Calls the handler directly, past the button's state, so the handler itself has to refuse
    // when no level is left.
    levelUp->ConfirmClick();
    AnswerUpgrade();
    EXPECT_EQ(user().ChoppingLevel(), 2);
}

TEST_F(UpgradePopupsTest, TheServersRefusalsKeepTheLevels) {
    struct Case {
        const char* name;
        int level;
        int stamina;
        const char* toast;
    };
    // The server judges the table's end by the bundled table, so the last level is taken from
    // there and not from the popup's table.
    const int last = GatheringProgressionConfig::Default()->LastLevel(MiniGameType::Chopping);
    for (const Case& row : {Case{"stamina", 1, 60, "Not Enough Stamina"},
                            Case{"table's end", last, 500, "Max Level"}}) {
        SCOPED_TRACE(row.name);
        user().ChoppingLevel(row.level);
        user().UserStamina(row.stamina);
        // Thresholds up to level 7, so that the popup's own table does not end the offer first and
        // the refusal is the server's.
        levelUp->config = Table({0, 100, 300, 600, 1000, 1500, 2000, 3000}, std::nullopt);
        levelUp->Show(MiniGameType::Chopping);
        levelUp->ConfirmClick();
        AnswerUpgrade();
        // A refusal changes nothing: level and stamina stay as set, the reason appears as a toast,
        // and the loading object is closed just as after a success.
        EXPECT_EQ(user().ChoppingLevel(), row.level);
        EXPECT_EQ(Stamina(), row.stamina);
        EXPECT_EQ(Toast(), row.toast);
        EXPECT_FALSE(controller->loading->activeSelf());
    }
}

TEST_F(UpgradePopupsTest, TheInfoPopupOffersTheReachedLevelAndRefreshesAfterTheUpgrade) {
    // At level 2 the popup reads entry 2, threshold 500. The 600 experience reaches it, so the
    // button is on. The fee of 150 is deliberately unlike the server's 100.
    upgrade->config = Table({0, 100, 500, 900}, std::nullopt, 150);
    user().MiningLevel(2);
    user().MiningExp = 600;
    user().UserStamina(100);
    upgrade->Show(MiniGameType::Mining);
    EXPECT_EQ(upgrade->txtExp->text(), "600/500");
    EXPECT_EQ(upgrade->txtLEFee->text(), "150");
    EXPECT_EQ(upgrade->txtDescription->text(), "Level 500");
    EXPECT_TRUE(upgrade->upgradeButton->interactable());
    EXPECT_NE(upgrade->upFrom.get(), nullptr);
    EXPECT_NE(upgrade->upTo.get(), nullptr);

    // The toast is there before the engine runs on, so the popup refused by itself. The 100
    // stamina would have paid the server's price, so a level still at 2 after the wait shows that
    // no request went out.
    upgrade->UpgradeClick();
    EXPECT_EQ(Toast(), "Not Enough Stamina") << "100 is below the fee of 150";
    AnswerUpgrade();
    EXPECT_EQ(user().MiningLevel(), 2);

    user().UserStamina(400);
    upgrade->UpgradeClick();
    EXPECT_FALSE(upgrade->upgradeButton->interactable()) << "off while asking";
    AnswerUpgrade();
    EXPECT_EQ(user().MiningLevel(), 3);
    EXPECT_EQ(Stamina(), 300) << "the server takes its own 100";
    // The texts are refreshed later than the level changes, hence the extra run. Entry 3 needs
    // 900, which 600 does not reach, so the button stays off.
    test->Run(2.1);
    EXPECT_EQ(upgrade->txtExp->text(), "600/900");
    EXPECT_FALSE(upgrade->upgradeButton->interactable());

    // Boss has no tool entries, so the popup shows placeholders instead of reading an entry that
    // does not exist.
    upgrade->Show(MiniGameType::Boss);
    EXPECT_EQ(upgrade->txtExp->text(), "?????");
    EXPECT_EQ(upgrade->txtLEFee->text(), "?????");
}

class UpgradePopupsPictureTest : public UpgradePopupsTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp, where the trip
    // begins.
    UpgradePopupsPictureTest() { draw = true; }
};

TEST_F(UpgradePopupsPictureTest, TheInfoPopupIsOpenedAndUsedWithThePointer) {
    user().ChoppingExp = 350;
    user().UserStamina(400);
    test->Frames(10);
    Click("BtnUserInfo");
    ASSERT_TRUE(controller->userInfoPopup->IsShow());
    EXPECT_EQ(controller->userInfoPopup->chopping->txtLevel->text(), "Level. 1");
    Save("gathering_user_info_popup");
    // The full path is needed because the info popup and the tools popup each have a button named
    // BtnUpgrade.
    Click("RouteMapUI/GatheringUserInfoPopup/Box/Content/Chopping/BtnUpgrade");
    ASSERT_TRUE(upgrade->IsShow());
    Save("gathering_upgrade_tools_popup");
    Click("RouteMapUI/UIPopupUpgradeGatheringTools/Box/Content/BtnUpgrade");
    AnswerUpgrade();
    EXPECT_EQ(user().ChoppingLevel(), 2);
    EXPECT_EQ(controller->userInfoPopup->chopping->txtLevel->text(), "Level. 2")
        << "the open info popup follows the level";

    // Both popups are closed before the next is opened, so each saved picture shows one popup.
    upgrade->Hide();
    controller->userInfoPopup->Hide();
    user().SetUserLE(1500);
    controller->progressionLevelUpPopup->Show(MiniGameType::Mining);
    test->Frames(30);
    Save("gathering_level_up_popup");
    controller->progressionLevelUpPopup->Hide();
    controller->LevelProgressionPopup->Show();
    test->Frames(30);
    Save("gathering_level_popup");
    // Reads level 2 from the upgrade made with the pointer earlier in this test.
    EXPECT_EQ(controller->LevelProgressionPopup->chopping->txtLevel->text(), "Lv. 2");
}

}  // namespace
