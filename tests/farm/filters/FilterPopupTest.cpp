/*
 * Drives the board's filter popup from ticked rows to stored texts, to the farm query and to the
 * cards left on the board. The fixture puts a popup under the board's root, and the tests reach
 * its rows by value name, either through pointer clicks or by setting the toggles directly. Saving
 * is the step that counts: it turns the ticks into comma-separated texts on the user model and
 * asks for the farm page again. The helpers read the recorded requests and the card list, so a
 * test has to let the traffic settle before it looks at either.
 */
#include <gtest/gtest.h>

#include "core/foundation/Helper.h"
#include "core/player/UserModel.h"
#include "engine/ui/UiTestDriver.h"
#include "farm/board/BoardFixture.h"
#include "farm/filters/FilterViews.h"
#include "farm/filters/SingleFilter.h"
#include "farm/filters/TreeFilter.h"
#include "farm/filters/UIFilterPopup.h"
#include "farm/market/MarketDisplayAsset.h"

namespace {

using namespace boardtest;
using Dravik::Filter::FilterItem;
using Dravik::Filter::FilterValue;
using Dravik::Tessel::UIFilterPopup;

// Adds a filter popup to the board fixture, along with helpers that find rows, click them and read
// back what the board asked for and shows.
class FilterPopupTest : public BoardTest {
protected:
    void SetUp() override {
        SetUpBoard(true);
        // A fatal assertion inside SetUpBoard only leaves that function, so without this check the
        // lines below would run on a half-built board.
        if (HasFatalFailure()) return;
        // The root stays inactive while the popup is built and stored in uiPopupFilter, so the
        // popup first becomes active in the scene with that field already set.
        root->gameObject().SetActive(false);
        popup = &FilterViews::BuildFilterPopup(root->gameObject(),
                                               Dravik::Tessel::LoadMarketDisplayAsset());
        root->uiPopupFilter = popup;
        root->gameObject().SetActive(true);
    }

    // Finds a row by the name of its filter value, passing over null entries. A reference has to
    // be returned even without a match, so an unknown name fails the test and yields the first
    // row; the list must therefore not be empty.
    FilterItem& Row(Dravik::Filter::SingleFilter& filter, std::string_view name) {
        for (auto& item : filter.items)
            if (item && item->type.name == name) return *item;
        ADD_FAILURE() << "no row " << name;
        return *filter.items.front();
    }
    // Clicks at the screen point CheckClickable reports for the object, so the click takes the
    // pointer's route instead of calling the row. The fatal assertion ends just this helper: the
    // calling test goes on without the click.
    void Tap(engine::ui::UiTestDriver& pointer, engine::GameObject& object) {
        engine::Vec2 centre;
        const auto reachable = pointer.CheckClickable(object, &centre);
        ASSERT_TRUE(reachable) << reachable;
        pointer.Click(centre);
    }
    // Walks the whole record and keeps overwriting, so the latest farm request wins. The result is
    // empty when there was none.
    std::string LastFarmQuery() {
        std::string query;
        for (const auto& r : Requests())
            if (r.path == "v2/farms/") query = r.query;
        return query;
    }

    // Counts the cards a player would see: list entries that are null, inactive anywhere up their
    // parents, or without a record add 0.
    int ShownCards() {
        int shown = 0;
        for (auto& card : board->uiItemCardFullList)
            shown += card && card->gameObject().activeInHierarchy() && card->HasRecord();
        return shown;
    }

    UIFilterPopup* popup = nullptr;
};

TEST_F(FilterPopupTest, TheBoardsFilterNarrowsTheFarmPage) {
    ShowBoard();
    const int before = ShownCards();
    engine::ui::UiTestDriver pointer(*test);
    ASSERT_TRUE(pointer.ClickNamed("BtnFilter"));
    // Gives the popup time to open, since Tap fails on a row that cannot be clicked yet.
    Run(0.5);
    ASSERT_TRUE(popup->isShow);
    for (const char* name : {"Fire", "Water"})
        Tap(pointer, Row(*popup->typeFilter, name).gameObject());
    for (const char* name : {"Uncommon", "Mythic"})
        Tap(pointer, Row(*popup->rarityFilter, name).gameObject());
    Run(0.2);
    EXPECT_TRUE(Row(*popup->typeFilter, "Fire").IsOn());
    EXPECT_FALSE(Row(*popup->typeFilter, "Ice").IsOn());
    Save("filter_popup");

    // Forgets the requests made while the board was first shown, so LastFarmQuery can find just
    // what saving causes.
    server->requests().Clear();
    Tap(pointer, *popup->gameObject().Find("Box/Content/BtnSave"));
    Settle();
    EXPECT_EQ(user().TypePlantFilter, "fire,water");
    // Rarities are stored by number: Uncommon is 1 and Mythic is 3, whereas elements are stored as
    // lower-case words.
    EXPECT_EQ(user().RarityPlantFilter, "1,3");
    EXPECT_EQ(user().IdPlantFilter, "");
    const std::string query = LastFarmQuery();
    EXPECT_NE(query.find("elements=fire,water"), std::string::npos) << query;
    EXPECT_NE(query.find("rarities=1,3"), std::string::npos) << query;
    Run(0.5);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Only the demo's farms of those elements and rarities are left on the board.
    // Every card left on the board holds a fire or water plant, uncommon or mythic.
    EXPECT_GT(ShownCards(), 0);
    // The board held cards before the filter too, so the cards found now are not simply the first
    // ones to arrive.
    EXPECT_GT(before, 0);
    for (auto& card : board->uiItemCardFullList) {
        if (!card || !card->gameObject().activeInHierarchy() || !card->HasRecord()) continue;
        const auto& record = *card->data;
        ASSERT_TRUE(record.plant && record.plantId);
        EXPECT_TRUE(record.plant->element == "fire" || record.plant->element == "water");
        // The rarity is worked out from the plant id, independently of the filter text the request
        // carried.
        const int rarity = Helper::GetRarity(*record.plantId);
        EXPECT_TRUE(rarity == 1 || rarity == 3) << rarity;
    }
    Save("filter_board_narrowed");
}

// Clearing unticks the rows but leaves the user model alone; saving is what writes the texts. The
// second half checks how ticks turn into text and what an empty selection saves.
TEST_F(FilterPopupTest, ClearWithoutSaveKeepsTheStoredTexts) {
    user().TypePlantFilter = "ice";
    user().RarityPlantFilter = "1";
    popup->Show([] {});
    Run(0.5);
    // Ticked here explicitly, so the check after OnBtnClear does not depend on whether showing the
    // popup ticked the row from the stored text.
    Row(*popup->typeFilter, "Ice").toggle->setIsOn(true);
    popup->OnBtnClear();
    EXPECT_FALSE(Row(*popup->typeFilter, "Ice").IsOn());
    popup->Hide();
    Run(0.5);
    EXPECT_EQ(user().TypePlantFilter, "ice");
    EXPECT_EQ(user().RarityPlantFilter, "1");
    // Fire and Water, Rare and Mythic read as the backend's words and digits.
    for (auto* filter : {popup->typeFilter.get(), popup->rarityFilter.get()})
        for (auto& item : filter->items)
            item->toggle->setIsOn(item->type.name == "Fire" || item->type.name == "Water" ||
                                  item->type.name == "Rare" || item->type.name == "Mythic");
    EXPECT_EQ(UIFilterPopup::ElementsText(popup->typeFilter->GetFilterDetail()), "fire,water");
    // Rare is 2 and Mythic is 3, in the order Common, Uncommon, Rare, Mythic counted from 0.
    EXPECT_EQ(UIFilterPopup::RaritiesText(popup->rarityFilter->GetFilterDetail()), "2,3");
    popup->OnBtnClear();
    // Nothing ticked saves empty texts, and the rows kept their state between showings.
    popup->Show([] {});
    // Saved right after showing, with all rows cleared just before, so the earlier "ice" and "1"
    // must be replaced by empty texts.
    popup->OnBtnSave();
    EXPECT_EQ(user().TypePlantFilter, "");
    EXPECT_EQ(user().RarityPlantFilter, "");
}

}  // namespace
