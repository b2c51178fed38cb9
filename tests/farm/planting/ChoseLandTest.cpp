/*
 * Checks the slot chooser, the screen where the player picks a place to plant. SetUp opens it and
 * lets its one request finish, so each test starts from a filled list. The reply becomes
 * `dataList`, farms first and then free slots, and at most ten of those records are drawn as cards
 * at a time. Paging moves over the records already held, while picking a card hands its ids to the
 * add-plant screen. Some tests pass reply text straight to `LoadChoseLands` to reach cases the
 * demo player does not have.
 */
#include <gtest/gtest.h>

#include "PlantingFixture.h"
#include "core/foundation/StringExtension.h"

namespace plantingtest {
namespace {

constexpr const char* kFarmWithPot = "6150a1c2e4b0f1a2b3c4d511";
constexpr const char* kFarmBare = "6150a1c2e4b0f1a2b3c4d514";

class ChoseLandTest : public PlantingTest {
protected:
    void SetUp() override {
        PlantingTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the null `chooser` would be used below.
        if (HasFatalFailure()) return;
        // Cleared after login and before `Show`, so the log holds what the chooser itself asked
        // for.
        ClearLog();
        chooser->Show();
        SettleAll();
    }
};

TEST_F(ChoseLandTest, ListsFarmsFirstThenEverySlotAndPagesLocally) {
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET farms/free-slots"})) << "no page query";
    // Two farms without plant, then one card per free slot: 1 + 3 + 3 + 2 + 5.
    ASSERT_EQ(chooser->dataList.size(), 16u);
    EXPECT_TRUE(chooser->dataList[0].isFarm);
    EXPECT_EQ(chooser->dataList[0].farmId, kFarmWithPot);
    EXPECT_EQ(chooser->dataList[1].farmId, kFarmBare);
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_FALSE(chooser->dataList[i].isFarm);
        EXPECT_EQ(chooser->dataList[i].landId, "31068917") << "a land with three free slots";
    }
    EXPECT_EQ(Places().size(), 10u);
    // 16 records at ten a page make two pages, the second with 16 - 10 = 6 cards.
    EXPECT_EQ(chooser->uiPage->GetTotalPage(), 2);
    EXPECT_FALSE(chooser->noHere->activeSelf());

    ClearLog();
    chooser->OnBtnNextPage();
    // Two frames are enough to redraw, as no reply is awaited.
    Frames(2);
    EXPECT_EQ(chooser->GetOffsetPage(), 1);
    EXPECT_EQ(Places().size(), 6u);
    EXPECT_EQ(Places()[5]->data.landId, "61099001");
    chooser->OnBtnNextPage();
    EXPECT_EQ(chooser->GetOffsetPage(), 1) << "no page past the last";
    chooser->OnBtnBackPage();
    EXPECT_EQ(chooser->GetOffsetPage(), 0);
    EXPECT_TRUE(Requests().empty()) << "paging asks nothing";
}

TEST_F(ChoseLandTest, TypedPagesAreClamped) {
    const struct {
        const char* typed;
        // Typed pages count from 1 and `page` from 0: "9" stops at the last of the two pages,
        // index 1, while "" and "0" fall to index 0.
        int page;
    } cases[] = {{"9", 1}, {"", 0}, {"0", 0}, {"2", 1}, {"1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        chooser->OnPageEnd(c.typed);
        EXPECT_EQ(chooser->GetOffsetPage(), c.page);
        EXPECT_EQ(chooser->uiPage->GetNumPage(), c.page + 1);
    }
}

TEST_F(ChoseLandTest, FarmCardsShowTheirPotsAndLandsTheirElements) {
    auto places = Places();
    ASSERT_GE(places.size(), 3u);
    auto holderOf = [](UIItemChoseLand& card) {
        // The number's parent is the badge and the badge's parent is the pot holder, so a single
        // pot shows the holder with its badge hidden.
        return card.txtPot->gameObject().parent()->parent();
    };
    EXPECT_TRUE(places[0]->isAddPlant);
    EXPECT_EQ(places[0]->Id, kFarmWithPot);
    EXPECT_TRUE(holderOf(*places[0])->activeSelf());
    EXPECT_EQ(places[0]->txtPot->text(), "1");
    EXPECT_FALSE(places[0]->txtPot->gameObject().parent()->activeSelf()) << "one pot: no badge";
    EXPECT_TRUE(places[1]->isAddPlant);
    EXPECT_FALSE(holderOf(*places[1])->activeSelf()) << "no pot of id 1";
    EXPECT_FALSE(places[2]->isAddPlant);
    EXPECT_EQ(places[2]->txtLocation->text(), "0,0");

    // Land 31068917 has fire and water: the first two slots, the rest hidden.
    auto& land = *places[3];
    auto& registry = ResourcesController::Instance();
    EXPECT_EQ(land.txtLocation->text(), "3,-16");
    EXPECT_TRUE(land.typeList[0]->gameObject().activeSelf());
    EXPECT_EQ(land.typeList[0]->sprite(), registry.GetSpriteType("fire"));
    EXPECT_EQ(land.typeList[1]->sprite(), registry.GetSpriteType("water"));
    EXPECT_FALSE(land.typeList[2]->gameObject().activeSelf());
}

TEST_F(ChoseLandTest, NoPlaceShowsTheEmptyPanel) {
    chooser->LoadChoseLands(R"({"status":0,"data":{"farm":[],"avaiableSlots":[]}})");
    EXPECT_TRUE(chooser->noHere->activeSelf());
    EXPECT_FALSE(chooser->uiPage->gameObject().activeSelf());
    EXPECT_TRUE(Places().empty());
    // A failed reply leaves the chooser as it was.
    chooser->LoadChoseLands(R"({"status":310,"data":null})");
    EXPECT_TRUE(chooser->noHere->activeSelf());
}

TEST_F(ChoseLandTest, AClaimOfEndlessSlotsIsCut) {
    chooser->LoadChoseLands(R"({"status":0,"data":{"farm":[],"avaiableSlots":[
        {"landId":7,"land":{"x":1,"y":2},"totalAvailable":9000000000000}]}})");
    // With no farms in the reply, the list size is the cap itself; uncut, the claim would ask for
    // nine trillion records.
    EXPECT_EQ(chooser->dataList.size(), static_cast<size_t>(SlotPlace::kMaxSlotsPerLand));
}

TEST_F(ChoseLandTest, AReplyAfterTheChooserClosedIsDropped) {
    chooser->Show();
    chooser->Hide();
    // `Places` reads each card's own active flag, so hiding the chooser is not enough to empty it:
    // the cards drawn in SetUp must be gone too.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Places().empty());
}

TEST_F(ChoseLandTest, PickingOpensTheAddPlantScreenForThatPlace) {
    struct Case {
        size_t place;
        bool isAddPlant;
        std::string landId, farmId;
    };
    // Card 3 is the first slot of land 31068917, after two farms and one starter slot. Card 0 is a
    // farm, which passes its farm id and the land id "0".
    for (const Case& c : {Case{3, false, "31068917", ""}, Case{0, true, "0", kFarmWithPot}}) {
        SCOPED_TRACE(c.place);
        // Picking hides the chooser, so each round opens it again.
        chooser->Show();
        SettleAll();
        ClearLog();
        Places().at(c.place)->OnBtnAddPlant();
        SettleAll();
        EXPECT_TRUE(addPlant->gameObject().activeSelf());
        EXPECT_FALSE(chooser->gameObject().activeSelf());
        EXPECT_EQ(addPlant->isAddPlant, c.isAddPlant);
        EXPECT_EQ(addPlant->landIdChosing, c.landId);
        EXPECT_EQ(addPlant->farmIdChosing, c.farmId);
        EXPECT_EQ(addPlant->typeCurrent, UIScreenCreateFarm::kTabPlants);
        EXPECT_EQ(Sent(),
                  (std::vector<std::string>{"GET my-plants?offset=0&limit=10&type=1&status=0"}));
        EXPECT_FALSE(Shown<UIItemPlantSetup>(*addPlant).empty());
    }
}

}  // namespace
}  // namespace plantingtest
