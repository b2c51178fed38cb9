/*
 * Tests the listings screen, whose tabs show lands, mother trees and plants on offer. Choosing a
 * tab clears the rows, sends a request, and lays out one row for each offer once the reply comes,
 * with rows growing in turn while the list slides into place. A reply counts only if its tab is
 * still the one shown. One test uses the server's data, another hands made-up replies to the
 * screen to pin down texts and timing, and the last checks replies that come too late.
 */
#include <gtest/gtest.h>

#include "farm/board/BoardFixture.h"
#include "farm/market/ListingViews.h"
#include "farm/market/UIItemLand.h"
#include "farm/market/UIItemPlant.h"
#include "farm/market/UIScreenMarketplace.h"

namespace {

using namespace boardtest;

// Puts the listings screen on a board and offers helpers that read the rows laid out and the
// requests made.
class ListingsTest : public BoardTest {
protected:
    void SetUp() override {
        SetUpBoard(true);
        if (HasFatalFailure()) return;
        root->gameObject().SetActive(false);
        screen = &ListingViews::BuildMarketplace(root->gameObject());
        root->gameObject().SetActive(true);
    }
    // Collects the rows of one type in the order they are laid out, skipping children without that
    // component. Asking for land rows on a plant tab therefore gives an empty list.
    template <class Row>
    std::vector<Row*> Rows() {
        std::vector<Row*> rows;
        auto& content = screen->contentList->transform();
        for (int i = 0; i < content.childCount(); ++i)
            if (auto* row = content.GetChild(i).gameObject().GetComponent<Row>())
                rows.push_back(row);
        return rows;
    }
    // Counts requests whose path matches exactly, so paths that merely start the same are left
    // out.
    int Asked(const std::string& path) {
        int count = 0;
        for (const auto& r : Requests())
            count += r.path == path;
        return count;
    }

    UIScreenMarketplace* screen = nullptr;
};

TEST_F(ListingsTest, EachTabListsItsOffersOneAfterAnother) {
    screen->Show();
    Settle();
    auto lands = Rows<UIItemLand>();
    ASSERT_FALSE(lands.empty());
    // A page holds at most ten offers.
    EXPECT_LE(lands.size(), 10u);
    Run(1.5);
    EXPECT_FLOAT_EQ(screen->contentList->localPosition().x, 0);
    EXPECT_EQ(lands[0]->txtId->text().front(), '#');
    EXPECT_NE(lands[0]->txtLocation->text().find(','), std::string::npos);
    Save("listings_lands");

    // Checked without letting any time pass: the old rows must go when the tab changes, not when
    // the reply arrives.
    screen->OnBtnToggle(UIScreenMarketplace::kTabMotherTrees);
    EXPECT_TRUE(Rows<UIItemLand>().empty()) << "another tab clears the rows at once";
    Settle();
    Run(2);
    auto trees = Rows<UIItemPlant>();
    ASSERT_EQ(trees.size(), 6u);
    EXPECT_FLOAT_EQ(trees[0]->imgPlant->transform().localScale().x, 1) << "a built-in picture";
    // Mother trees and plants share a row type, and the tab decides which values show: here the
    // magic value is hidden and the defence shown, while on the plants tab the defence is hidden.
    EXPECT_FALSE(trees[0]->txtMagic->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(trees[0]->txtDef->transform().parent()->gameObject().activeSelf());
    Save("listings_mother_trees");

    // Clears the record so that a repeated press of the same tab can be seen to send nothing.
    server->requests().Clear();
    screen->OnBtnToggle(UIScreenMarketplace::kTabMotherTrees);
    Settle();
    EXPECT_EQ(Asked("get-plants-filter-v2"), 0) << "the tab shown asks nothing";
    screen->OnBtnToggle(UIScreenMarketplace::kTabPlants);
    Settle();
    Run(2);
    auto plants = Rows<UIItemPlant>();
    ASSERT_EQ(plants.size(), 10u);
    EXPECT_FALSE(plants[0]->txtDef->transform().parent()->gameObject().activeSelf());
    EXPECT_NE(plants[0]->txtLe->text().find(" Hour"), std::string::npos);
    Save("listings_plants");
}

// Passes replies straight to the handlers, which gives known numbers for the row texts and a known
// start for the animation.
TEST_F(ListingsTest, RowsReadTheirOffers) {
    screen->Show();
    Settle();
    // Start and end price are equal, so the row shows "5"; the second offer has 5 and 9 and shows
    // "5 - 9". The three element fields become three icons.
    const Json land = {{"id", 12345678},   {"timeSell", 0}, {"startingPrice", 5},
                       {"endingPrice", 5}, {"Fire", 1},     {"Ice", 1},
                       {"Metal", 1},       {"X", 3},        {"Y", -16}};
    screen->LoadLandsFilter(
        Reply({{"items", {land, Json{{"id", 1}, {"startingPrice", 5}, {"endingPrice", 9}}}}}));
    // Filling puts the list off to the side first; it slides back to 0 from there.
    EXPECT_FLOAT_EQ(screen->contentList->localPosition().x, UIScreenMarketplace::kFillX);
    // The two new rows are read from the end, so the checks hold however many rows stand before
    // them.
    auto rows = Rows<UIItemLand>();
    ASSERT_GE(rows.size(), 2u);
    // Each row grows 0.1 s after the one before; the list slides back meanwhile.
    UIItemLand& second = *rows.back();
    EXPECT_EQ(second.index, 1);
    // The second row starts at 0.1 seconds: at 0.09 its scale is still 0, and at 0.12 it has begun
    // to grow.
    Run(0.09);
    EXPECT_FLOAT_EQ(second.transform().localScale().x, 0);
    EXPECT_GT(screen->contentList->localPosition().x, 0);
    Run(0.03);
    EXPECT_GT(second.transform().localScale().x, 0);
    Run(0.4);
    EXPECT_FLOAT_EQ(screen->contentList->localPosition().x, 0);
    UIItemLand& fire = *rows[rows.size() - 2];
    // One child for each of Fire, Ice and Metal.
    EXPECT_EQ(fire.contentType->transform().childCount(), 3);
    EXPECT_EQ(fire.txtPlants->text(), "30");
    EXPECT_EQ(fire.txtMotherTree->text(), "5");
    EXPECT_EQ(fire.txtPrice->text(), "5");
    EXPECT_EQ(fire.txtLocation->text(), "3,-16");
    UIItemLand& bare = *rows.back();
    // An offer without elements or coordinates is still laid out, with lower counts of 15 plants
    // and 2 mother trees.
    EXPECT_EQ(bare.txtPlants->text(), "15");
    EXPECT_EQ(bare.txtMotherTree->text(), "2");
    EXPECT_EQ(bare.txtPrice->text(), "5 - 9");

    // The tab has to change first, because a plants reply is laid out only while a tab that shows
    // plants is open.
    screen->OnBtnToggle(UIScreenMarketplace::kTabPlants);
    const Json stats = {{"type", "fire"},   {"damagePhysics", 120}, {"damageHpLoss", 1},
                        {"damageMagic", 2}, {"damagePure", 3},      {"defPhysics", 4},
                        {"hp", 5}};
    screen->LoadPlantsFilterV2(Reply(Json::array(
        {{{"id", 7}, {"config", {{"stats", stats}, {"farm", {{"le", 20}, {"hours", 4}}}}}}})));
    auto plants = Rows<UIItemPlant>();
    ASSERT_EQ(plants.size(), 1u);
    EXPECT_FLOAT_EQ(plants[0]->contentAtk->anchoredPosition().x, 253);
    // Made from le 20 and hours 4.
    EXPECT_EQ(plants[0]->txtLe->text(), "20/4 Hour");

    // A mother tree the app has no picture of is downloaded, shown small until it arrives.
    screen->OnBtnToggle(UIScreenMarketplace::kTabMotherTrees);
    screen->LoadPlantsFilterV2(Reply(Json::array(
        {{{"id", 8}, {"iconUrl", "https://127.0.0.1:1/pictures/MotherTree_Unknown.v2.png"}},
         {{"id", 9}, {"iconUrl", "pictures/plants/MotherTree_Oak.svg"}}})));
    auto trees = Rows<UIItemPlant>();
    ASSERT_EQ(trees.size(), 2u);
    // The name is what follows the last slash, cut at the first dot, so ".v2.png" goes as a whole.
    EXPECT_EQ(UIItemPlant::PictureName("https://h/p/MotherTree_Unknown.v2.png"),
              "MotherTree_Unknown");
    EXPECT_FLOAT_EQ(trees[0]->imgPlant->transform().localScale().x,
                    UIItemPlant::kUnknownPictureScale);
    EXPECT_FLOAT_EQ(trees[1]->imgPlant->transform().localScale().x, 1);
    EXPECT_NE(trees[1]->imgPlant->sprite(), nullptr);
    // A failed plants reply leaves the tab empty.
    screen->OnBtnToggle(UIScreenMarketplace::kTabPlants);
    // The reply carries error 100, which ends in the log and not in rows.
    screen->LoadPlantsFilterV2(Reply(Json::array(), std::nullopt, 100));
    EXPECT_TRUE(Rows<UIItemPlant>().empty());
    EXPECT_TRUE(log.Contains("Err LoadPlantsFilterV2:"));
}

// The lands request is still open when the tab changes, so its reply arrives on the plants tab and
// must add nothing there.
TEST_F(ListingsTest, AReplyForATabNoLongerShownIsDropped) {
    screen->Show();
    screen->OnBtnToggle(UIScreenMarketplace::kTabPlants);
    Settle();
    Run(1);
    EXPECT_TRUE(Rows<UIItemLand>().empty());
    EXPECT_EQ(Rows<UIItemPlant>().size(), 10u);
    // Hidden before its reply: nothing is laid.
    screen->OnBtnToggle(UIScreenMarketplace::kTabLands);
    // Hiding has to count as leaving the tab, or the reply would fill a screen nobody sees.
    screen->Hide();
    Settle();
    Frames(2);
    EXPECT_TRUE(Rows<UIItemLand>().empty());
}

}  // namespace
