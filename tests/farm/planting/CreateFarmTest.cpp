#include <gtest/gtest.h>

#include <algorithm>

#include "PlantingFixture.h"
#include "core/net/FarmingServices.h"
#include "farm/board/UIItemCardFull.h"

namespace plantingtest {
namespace {

// A water plant whose id needs all 64 bits, on a land whose id does too.
constexpr std::int64_t kBigPlant = 9007199254740997;
// Above 2^53 = 9007199254740992 a double holds just the even integers, so this id and `kBigPlant`
// would both turn into 9007199254740996 if they passed through one.
constexpr const char* kBigLand = "9007199254740995";
constexpr const char* kEmptyLand = "61099001";

class CreateFarmTest : public PlantingTest {
protected:
    // Returns the first matching card on the page now drawn, or null. A record on another page is
    // not found, so callers must turn to its page first.
    template <class Card, class Match>
    Card* Find(UIScreenCreateFarm& screen, Match match) {
        for (auto* card : Shown<Card>(screen))
            if (match(*card)) return card;
        return nullptr;
    }
    UIItemPlantSetup* PlantCard(UIScreenCreateFarm& screen, std::int64_t id) {
        // `plantId` is optional, and an empty one does not equal any id, so a card without an id
        // is skipped.
        return Find<UIItemPlantSetup>(screen, [id](auto& c) { return c.data.plantId == id; });
    }
    UIItemLandSetup* LandCard(UIScreenCreateFarm& screen, const std::string& id) {
        return Find<UIItemLandSetup>(screen, [&](auto& c) { return c.data.IdText() == id; });
    }
};

TEST_F(CreateFarmTest, EachCopyAsksForItsFirstList) {
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
        {[&] { root->ShowAddPlant(false, kEmptyLand, ""); },
         {"GET my-plants?offset=0&limit=10&type=1&status=0"}},
        {[&] { assets->Show(false, "", ""); },
         {"GET my-default-land", "GET my-lands?offset=0&limit=10"}},
        {[&] { root->ShowCreateFarm(""); }, {"GET my-lands?offset=0&limit=10&status=0"}},
    };
    for (const auto& [open, sent] : cases) {
        SCOPED_TRACE(sent.front());
        ClearLog();
        open();
        SettleAll();
        // Comparing the whole vector fixes the order and also fails on an extra request.
        EXPECT_EQ(Sent(), sent);
        if (assets->gameObject().activeSelf()) {
            EXPECT_EQ(Shown<UIItemLandSetup>(*assets).size(), 6u) << "the assets copy lists all";
        }
    }
    // These checks read the createFarm copy, so its case has to be opened before them. No land was
    // given, so it waits on the first of its two steps.
    EXPECT_EQ(createFarm->txtSelected->text(), "1 / 2");
    EXPECT_EQ(Shown<UIItemLandSetup>(*createFarm).size(), 5u) << "the land for sale is left out";
}

TEST_F(CreateFarmTest, PlantingIntoAFreeSlotSendsExactIdsAndStays) {
    root->ShowAddPlant(false, kBigLand, "");
    SettleAll();
    // The plant is beyond the first ten, so its card does not exist until the second page has
    // loaded.
    addPlant->OnBtnNextPage();
    SettleAll();
    auto* card = PlantCard(*addPlant, kBigPlant);
    ASSERT_NE(card, nullptr) << "on the second page";
    EXPECT_EQ(card->txtId->text(), "9007199254740997");
    ClearLog();
    card->OnBtnSelect();
    SettleAll();
    // The raw text is compared, so both the digits and the types count: the plant id goes as a
    // number and the land id as a quoted string.
    EXPECT_EQ(BodyOf("farms/"), R"({"plantId":9007199254740997,"landId":"9007199254740995"})");
    EXPECT_EQ(ToastTitle(), "Congratulations");
    EXPECT_EQ(ToastText(), "You've successfully created a farm. Take care of your farms carefully");
    EXPECT_TRUE(addPlant->gameObject().activeSelf()) << "the player may plant again";
    // `Sent` builds a new vector on each call, so one copy is kept for the iterators below to
    // point into.
    const auto sent = Sent();
    const auto post = std::find(sent.begin(), sent.end(), "POST farms/");
    ASSERT_NE(post, sent.end());
    // The POST may be the last entry, and then `post + 1` could not be read.
    ASSERT_NE(post + 1, sent.end());
    EXPECT_EQ(*(post + 1), "GET my-plants?offset=10&limit=10&type=1&status=0")
        << "the same page again";
    EXPECT_EQ(PlantCard(*addPlant, kBigPlant), nullptr) << "a planted plant leaves the list";

    // The board lists the new farm with that plant.
    board->Show();
    SettleAll();
    EXPECT_TRUE(BoardShowsPlant(kBigPlant));
}

TEST_F(CreateFarmTest, AddingToAFarmReturnsToTheChooser) {
    root->ShowAddPlant(true, "0", "6150a1c2e4b0f1a2b3c4d511");
    SettleAll();
    auto cards = Shown<UIItemPlantSetup>(*addPlant);
    ASSERT_FALSE(cards.empty());
    // Copied before the pick, so the expected body does not depend on a card whose screen has
    // closed by then.
    const auto id = *cards.front()->data.plantId;
    ClearLog();
    cards.front()->OnBtnSelect();
    SettleAll();
    // A farm is addressed by its own id, yet the land id is still sent, as "0".
    EXPECT_EQ(BodyOf("farm/add-plant"),
              R"({"plantId":)" + std::to_string(id) +
                  R"(,"landId":"0","farmId":"6150a1c2e4b0f1a2b3c4d511"})");
    EXPECT_EQ(ToastText(), "You've successfully add a plant. Take care of your farms carefully");
    EXPECT_FALSE(addPlant->gameObject().activeSelf());
    EXPECT_TRUE(chooser->gameObject().activeSelf());
    EXPECT_EQ(Sent().back(), "GET farms/free-slots");
    // The chooser listed 16 places before. The 14 free slots remain and one of the two unplanted
    // farms drops out, which leaves 15.
    EXPECT_EQ(chooser->dataList.size(), 15u) << "the farm is planted now";
}

TEST_F(CreateFarmTest, ASunflowerGoesIntoAFreeSlotAndItsTabReloadsInPlace) {
    root->ShowAddPlant(false, kEmptyLand, "");
    SettleAll();
    ClearLog();
    addPlant->OnBtnToggle(UIScreenCreateFarm::kTabSunflowers);
    SettleAll();
    // Unlike the plant query, this one has no `type`.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET my-sunflowers?offset=0&limit=10&status=0"}));
    EXPECT_EQ(addPlant->uiPage->GetTotalPage(), 1) << "never a second page";
    auto flowers = Shown<UIItemSunFlowerSetup>(*addPlant);
    ASSERT_EQ(flowers.size(), 2u) << "the kind with no use left is not offered";
    EXPECT_TRUE(Shown<UIItemPlantSetup>(*addPlant).empty());
    // Uses left over total: one planting turns 3/5 into the 2/5 checked at the end.
    EXPECT_EQ(flowers[0]->txtInfo->text(), "3/5");
    EXPECT_EQ(flowers[0]->txtLe->text(), "2/6 Hour");
    ClearLog();
    flowers[0]->OnBtnSelect();
    SettleAll();
    EXPECT_EQ(BodyOf("farms/"), R"({"sunflowerId":1,"landId":"61099001"})");
    EXPECT_EQ(ToastTitle(), "Congratulations");
    EXPECT_EQ(Sent().back(), "GET my-sunflowers?offset=0&limit=10&status=0");
    // `at` throws on an empty list, where an index would be undefined behaviour.
    EXPECT_EQ(Shown<UIItemSunFlowerSetup>(*addPlant).at(0)->txtInfo->text(), "2/5");
}

TEST_F(CreateFarmTest, CreateFarmChoosesTheGivenLandThenPlantsAMotherTree) {
    root->ShowCreateFarm(kEmptyLand);
    SettleAll();
    // Giving a land id skips the choosing step, so the screen is already on the plants tab at step
    // 2 of 2.
    ASSERT_TRUE(createFarm->dataLandSelected.has_value()) << "chosen as soon as it is listed";
    EXPECT_EQ(createFarm->typeCurrent, UIScreenCreateFarm::kTabPlants);
    EXPECT_EQ(createFarm->txtSelected->text(), "2 / 2");
    // This card stands outside the list and shows the chosen land, so the same reference is read
    // again after planting.
    auto& change = *createFarm->uiItemLandSetupChange;
    EXPECT_TRUE(change.gameObject().activeSelf());
    EXPECT_EQ(change.typeButton, UIItemLandSetup::TypeButton::Change);
    EXPECT_EQ(change.txtButton->text(), "Change");
    EXPECT_EQ(change.txtMotherTree->text(), "0/1");

    ClearLog();
    createFarm->OnBtnToggle(UIScreenCreateFarm::kTabMotherTrees);
    SettleAll();
    // Mother trees come from the same list as plants, told apart by `type=2`; planting one also
    // uses the same `farms/` request.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"GET my-plants?offset=0&limit=10&type=2&status=0"}));
    auto trees = Shown<UIItemPlantSetup>(*createFarm);
    ASSERT_FALSE(trees.empty());
    // Read before the pick, because planting can change the list that this card belongs to.
    const auto id = *trees.front()->data.plantId;
    trees.front()->OnBtnSelect();
    SettleAll();
    EXPECT_EQ(BodyOf("farms/"), R"({"plantId":)" + std::to_string(id) + R"(,"landId":"61099001"})");
    EXPECT_EQ(ToastTitle(), "Congratulations");
    EXPECT_EQ(createFarm->dataLandSelected->farmingMotherTree, 1);
    EXPECT_EQ(change.txtMotherTree->text(), "1/1") << "the new farm counted on the chosen land";

    // Change goes back to the lands, the chosen one marked.
    change.OnBtnSelect();
    SettleAll();
    EXPECT_EQ(createFarm->typeCurrent, UIScreenCreateFarm::kTabLands);
    EXPECT_EQ(createFarm->txtSelected->text(), "1 / 2");
    auto* chosen = LandCard(*createFarm, kEmptyLand);
    // The lands list was loaded anew, so the card has to be there before its button can be read.
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->typeButton, UIItemLandSetup::TypeButton::Selected);
}

TEST_F(CreateFarmTest, TabsWaitForALandInTheCreateFarmCopy) {
    // An empty id opens the screen with no land chosen, the state in which the other tabs are
    // refused.
    root->ShowCreateFarm("");
    SettleAll();
    ClearLog();
    createFarm->togglePlant->Show();
    createFarm->OnBtnToggle(UIScreenCreateFarm::kTabPlants);
    // The refusal is local, so frames are run instead of waiting for a reply; the empty log below
    // confirms it.
    Frames(2);
    EXPECT_EQ(ToastText(), "Please select a land first");
    EXPECT_EQ(ToastTitle(), "Infomation");
    EXPECT_TRUE(createFarm->toggleLand->isOn);
    EXPECT_EQ(createFarm->typeCurrent, UIScreenCreateFarm::kTabLands);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CreateFarmTest, TheMaterialsTabIsComingSoon) {
    root->ShowAddPlant(false, kEmptyLand, "");
    SettleAll();
    // Counted before the tap, so the check below shows that the plants already listed stay in
    // place.
    const auto before = Shown<UIItemPlantSetup>(*addPlant).size();
    ClearLog();
    addPlant->OnBtnToggle(UIScreenCreateFarm::kTabMaterials);
    Frames(2);
    EXPECT_EQ(ToastText(), "Material Inventory is coming soon!");
    EXPECT_EQ(addPlant->typeCurrent, UIScreenCreateFarm::kTabPlants);
    EXPECT_EQ(Shown<UIItemPlantSetup>(*addPlant).size(), before);
    EXPECT_TRUE(addPlant->togglePlant->isOn) << "the shown list keeps its tab";
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CreateFarmTest, AnEmptyPageStepsBackByItself) {
    root->ShowAddPlant(false, kEmptyLand, "");
    SettleAll();
    const int pages = addPlant->uiPage->GetTotalPage();
    ASSERT_GE(pages, 2);
    ClearLog();
    // With two pages, "4" means index 3, which is capped to index 2. That asks for offset 20, gets
    // nothing, and the screen then asks for offset 10 and stays on index 1.
    addPlant->OnPageEnd(std::to_string(pages + 2));
    SettleAll();
    EXPECT_EQ(addPlant->offsetPage, pages - 1);
    const auto sent = Sent();
    // Two entries at least: the empty page and the step back. With one, front and back would be
    // the same request.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front(),
              "GET my-plants?offset=" + std::to_string(pages * 10) + "&limit=10&type=1&status=0")
        << "a typed page is capped at one past the last";
    EXPECT_EQ(sent.back(), "GET my-plants?offset=" + std::to_string((pages - 1) * 10) +
                               "&limit=10&type=1&status=0");
    EXPECT_FALSE(Shown<UIItemPlantSetup>(*addPlant).empty());
}

TEST_F(CreateFarmTest, AListAskedBeforeTheLastTabChangeIsDropped) {
    // Not settled here on purpose: the plants reply must still be pending when the tab changes.
    root->ShowAddPlant(false, kEmptyLand, "");
    // The plants are on their way when the player turns to the sunflowers.
    addPlant->OnBtnToggle(UIScreenCreateFarm::kTabSunflowers);
    SettleAll();
    // A late plants reply that was not dropped would add its cards beside the sunflowers.
    EXPECT_TRUE(Shown<UIItemPlantSetup>(*addPlant).empty());
    EXPECT_EQ(Shown<UIItemSunFlowerSetup>(*addPlant).size(), 2u);
}

TEST_F(CreateFarmTest, CleaningALandAsksFirstThenReloads) {
    assets->Show(false, "", "");
    SettleAll();
    auto* land = LandCard(*assets, kBigLand);
    ASSERT_NE(land, nullptr);
    EXPECT_TRUE(land->btnRemove->activeSelf()) << "a land in use";
    land->OnBtnRemove();
    Frames(2);
    ASSERT_TRUE(confirm->gameObject().activeSelf());
    EXPECT_EQ(confirm->txtTitle->text(), "Stop Farming");
    EXPECT_EQ(confirm->txtDes->text(),
              "You are cleaning all items from every slot of this land. Are you sure?");
    EXPECT_TRUE(confirm->btnCancel->activeSelf());
    // Cleared while the popup is open, so what follows was sent because of the confirmation.
    ClearLog();
    confirm->OnBtnConfirm();
    SettleAll();
    // Here the land id goes as a bare number, unlike in `farms/`, so its text must be converted
    // without losing digits.
    EXPECT_EQ(BodyOf("farm/removeLand"), R"({"landId":9007199254740995})");
    EXPECT_EQ(ToastText(), "You've clean the land successfully");
    EXPECT_EQ(Sent().back(), "GET my-lands?offset=0&limit=10");
    // Looked up again because the list has reloaded since `land` was found.
    auto* cleaned = LandCard(*assets, kBigLand);
    ASSERT_NE(cleaned, nullptr);
    EXPECT_EQ(cleaned->txtPlants->text(), "0/4");
}

TEST_F(CreateFarmTest, ALandIdThatCannotBeReadShowsTheErrorToast) {
    ClearLog();
    // "12a" is not a whole number, so the call ends before anything is sent. The toast appears
    // even with both callbacks null.
    FarmingServices::RequestDeactiveLand("12a", nullptr, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ToastTitle(), "Error");
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CreateFarmTest, WithoutTheDefaultLandOnlyTheClaimCardShowsAndClaimsOnce) {
    // Done before the screen opens, since the edit is made in the server's world and reaches the
    // screen through its replies.
    RemoveDefaultLand();
    assets->Show(false, "", "");
    SettleAll();
    auto lands = Shown<UIItemLandSetup>(*assets);
    // The player still owns five other lands, but the claim card stands alone until the starter
    // land is claimed.
    ASSERT_EQ(lands.size(), 1u);
    auto& claim = *lands[0];
    EXPECT_TRUE(claim.btnClaim->activeSelf());
    EXPECT_EQ(claim.txtLocation->text(), "0,0");
    EXPECT_EQ(claim.txtPlants->text(), "0/5");
    EXPECT_EQ(claim.txtMotherTree->text(), "0/1");
    EXPECT_FALSE(claim.imgRarity->gameObject().activeSelf());
    EXPECT_FALSE(claim.ShowsSelect());
    ClearLog();
    claim.OnBtnClaim();
    SettleAll();
    // After the claim the lands are loaded at once, without asking for the default land again.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"POST lands/claim-default",
                                                "GET my-lands?offset=0&limit=10"}));
    lands = Shown<UIItemLandSetup>(*assets);
    // The claimed land comes first, followed by the five others: 1 + 5 = 6.
    ASSERT_EQ(lands.size(), 6u);
    EXPECT_TRUE(lands[0]->data.isDefaultLand);
    EXPECT_FALSE(lands[0]->btnClaim->activeSelf());

    // A second claim is refused, and says why.
    claim.OnBtnClaim();
    SettleAll();
    EXPECT_EQ(ToastTitle(), "Error");
    EXPECT_EQ(ToastText(), "You have already claimed your starter land.");
}

}  // namespace
}  // namespace plantingtest
