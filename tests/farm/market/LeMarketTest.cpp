/*
 * Tests the material market page: a scrolling list of listings loaded fifty at a time, narrowed by
 * tree filters for the kind and a flat one for rarity. The list ends in a placeholder row, and
 * bringing that row into view starts the next page, which takes about two seconds. Filter changes
 * are gathered for a short pause and then rebuild the list, or wait if a page is still loading.
 * Time therefore matters throughout, and each Run is chosen to fall before or after one of these
 * delays.
 */
#include <gtest/gtest.h>

#include "core/ui/views/AppLook.h"
#include "engine/ui/UiTestDriver.h"
#include "farm/board/BoardFixture.h"
#include "farm/market/MarketDisplayAsset.h"
#include "farm/market/MarketSellItem.h"
#include "farm/market/MarketViews.h"
#include "farm/market/UILeMarketControl.h"
#include "gathering/server/GatheringServer.h"

namespace {

using namespace boardtest;
using namespace Dravik::Tessel;

// The market page over the board, filled and started as the developer entry does.
class LeMarketTest : public BoardTest {
protected:
    // Filters are filled before the market starts, and the short run lets the first page arrive,
    // so each test begins with listings in place.
    void SetUp() override {
        SetUpBoard(true);
        if (HasFatalFailure()) return;
        market = &MarketViews::BuildLeMarket(root->gameObject(), LoadMarketDisplayAsset());
        market->InitFilter();
        market->InitMarket();
        Run(0.3);
    }

    // Counts real listings only, leaving the placeholder out. It needs market->data to be set.
    int Listings() const {
        int count = 0;
        for (const auto& row : *market->data)
            count += !row.isLoadingItem;
        return count;
    }
    // Scrolls to the last row and runs two frames so that its cell is shown. When that row is the
    // placeholder, this also starts the next page.
    void ShowEnd() {
        market->scroller->JumpToDataIndex(static_cast<int>(market->data->size()) - 1, 1, 1);
        Frames(2);
    }

    UILeMarketControl* market = nullptr;
};

// Follows the list from 50 rows to 100 and checks that nothing arrives early.
TEST_F(LeMarketTest, PagesOfFiftyEndInAPlaceholderThatLoadsTheNext) {
    ASSERT_TRUE(market->data);
    EXPECT_EQ(Listings(), 50);
    EXPECT_TRUE(market->data->back().isLoadingItem);
    EXPECT_FALSE(market->filtering);
    Save("le_market_page");
    // The scroller hands out its general cell type, so the cast also proves that the row really is
    // a MarketSellItem.
    auto* first = dynamic_cast<MarketSellItem*>(market->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state->state(), MarketSellItem::kStateListing);
    EXPECT_FALSE(first->txtMaterialName->text().empty());

    ShowEnd();
    EXPECT_TRUE(market->filtering) << "showing the placeholder starts the next page";
    auto* placeholder = dynamic_cast<MarketSellItem*>(
        market->scroller->GetCellViewAtDataIndex(static_cast<int>(market->data->size()) - 1));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->state->state(), MarketSellItem::kStateLoading);
    // The next page takes about two seconds: after 1.9 it is still missing, after 0.2 more it is
    // there.
    Run(1.9);
    EXPECT_EQ(Listings(), 50);
    Run(0.2);
    EXPECT_EQ(Listings(), 100);
    // Pages count from 0, so 1 means the second page.
    EXPECT_EQ(market->curPage, 1);
    EXPECT_TRUE(market->data->back().isLoadingItem);
}

TEST_F(LeMarketTest, FiltersNarrowTheListingAndQuickChangesGather) {
    // Only the rare rows of the wood kinds.
    market->rootFilter->toggleAll->toggle->setIsOn(false);
    // Wood rows stand in value order from 0, so items 2 and 5 are Rare_Root and Rare_Bark, the
    // same numbers that curMaterialFilter holds below.
    market->woodFilter->items[2]->toggle->setIsOn(true);
    market->woodFilter->items[5]->toggle->setIsOn(true);
    market->rarityFilter->items[2]->toggle->setIsOn(true);
    // Long enough for the gathering pause to end and the three ticks to be applied together.
    Run(0.15);
    ASSERT_TRUE(market->curMaterialFilter);
    EXPECT_EQ(*market->curMaterialFilter, (std::set<int>{2, 5}));
    ASSERT_TRUE(market->curRarityFilter);
    for (const auto& row : *market->data) {
        // The placeholder has no kind or rarity worth checking.
        if (row.isLoadingItem) continue;
        EXPECT_TRUE(row.type == MaterialType::Rare_Root || row.type == MaterialType::Rare_Bark);
        EXPECT_EQ(row.rarity, Rarity::Rare);
    }
    // A row ticked and cleared again within the pause loads nothing.
    const auto before = *market->data;
    market->stoneFilter->items[0]->toggle->setIsOn(true);
    market->stoneFilter->items[0]->toggle->setIsOn(false);
    Run(0.15);
    EXPECT_EQ(*market->data, before);
    // No rarity and every rarity are the same listing.
    market->rarityFilter->items[2]->toggle->setIsOn(false);
    Run(0.15);
    // With no rarity ticked, the list still holds the two wood kinds in all their rarities.
    // Ticking all four must give exactly the same rows.
    const auto everyRarity = *market->data;
    for (auto& item : market->rarityFilter->items)
        item->toggle->setIsOn(true);
    Run(0.15);
    EXPECT_EQ(*market->data, everyRarity);
    // Nothing ticked: the page holds only the placeholder.
    market->woodFilter->toggleAll->toggle->setIsOn(true);
    // Ticking and unticking the "all" row clears the two wood rows as well, so no kind is left in
    // any category.
    market->woodFilter->toggleAll->toggle->setIsOn(false);
    Run(0.15);
    ASSERT_EQ(market->data->size(), 1u);
    EXPECT_TRUE(market->data->front().isLoadingItem);
}

// The first tick comes while a page is still on its way. It must be neither lost nor mixed with
// that page's rows.
TEST_F(LeMarketTest, AChangeWhileAPageLoadsIsAppliedAfterIt) {
    ShowEnd();
    ASSERT_TRUE(market->filtering);
    market->rootFilter->toggleAll->toggle->setIsOn(false);
    market->fishFilter->items[0]->toggle->setIsOn(true);
    // Covers the rest of the two-second load and the gathering pause after it.
    Run(2.3);
    ASSERT_TRUE(market->curMaterialFilter);
    // Fish kinds start at 2000, so the first fish row is Small_Carp.
    EXPECT_EQ(*market->curMaterialFilter, (std::set<int>{2000}));
    for (const auto& row : *market->data)
        EXPECT_TRUE(row.isLoadingItem || row.type == MaterialType::Small_Carp);
}

// Opening a node has to grow its rectangle as well as show its rows, and folding must bring back
// exactly the height it had.
TEST_F(LeMarketTest, ANodeUnfoldsToItsRowsAndFoldsToItsHeader) {
    auto& wood = *market->woodFilter;
    auto height = [&] { return engine::ui::Rt(wood.gameObject()).size().y; };
    const float header = height();
    EXPECT_FALSE(wood.contain->gameObject().activeSelf());
    engine::ui::UiTestDriver pointer(*test);
    ASSERT_TRUE(pointer.ClickNamed("UIMain/TabMarketLE/FilterView/Column/wood/All/BtnExpand"));
    // The frames give the layout time to take up the new size.
    Frames(3);
    EXPECT_TRUE(wood.Expand);
    EXPECT_TRUE(wood.contain->gameObject().activeSelf());
    EXPECT_GT(height(), header + 8 * 60) << "the nine rows hang below the header";
    Save("le_market_wood_open");
    // A row ticked by the pointer narrows the listing.
    engine::Vec2 centre;
    ASSERT_TRUE(pointer.CheckClickable(wood.items[0]->gameObject(), &centre));
    // All kinds are ticked when the page starts, so this click unticks the first row, and kind 0
    // drops out of the filter.
    pointer.Click(centre);
    Run(0.15);
    EXPECT_FALSE(wood.toggleAll->IsOn());
    ASSERT_TRUE(market->curMaterialFilter);
    EXPECT_FALSE(market->curMaterialFilter->contains(0));
    wood.SetExpand(false);
    Frames(3);
    EXPECT_FLOAT_EQ(height(), header);
}

// Switching the page off and on must restart the panel from invisible, although it has already
// played during SetUp; 0.4 seconds later it is fully shown and in place.
TEST_F(LeMarketTest, TheComingSoonPanelPlaysWheneverThePageOpens) {
    market->gameObject().SetActive(false);
    market->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(market->cvComingSoon->alpha(), 0);
    Run(0.4);
    EXPECT_FLOAT_EQ(market->cvComingSoon->alpha(), 1);
    EXPECT_FLOAT_EQ(market->rectComingSoon->anchoredPosition().y, 0);
}

}  // namespace
