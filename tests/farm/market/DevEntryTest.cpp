/*
 * Walks through the developer buttons on the board: the material market, the listings and the
 * lookup map, each opened and then left again by its back button. The fixture switches the
 * developer setting on, builds the board and installs the market side on the root. The test then
 * works with pointer clicks and looks the screens up by object name, so it covers the wiring
 * between the screens more than their content.
 */
#include <gtest/gtest.h>

#include "engine/base/Settings.h"
#include "engine/ui/UiTestDriver.h"
#include "farm/board/BoardFixture.h"
#include "farm/filters/UIFilterPopup.h"
#include "farm/lookup/UIScreenModeThue.h"
#include "farm/market/FarmMarketInstaller.h"
#include "farm/market/UILeMarketControl.h"
#include "farm/market/UIScreenMarketplace.h"

namespace {

using namespace boardtest;

// The market side installed as the start scene installs it, with the developer entry on.
class DevEntryTest : public BoardTest {
protected:
    // The setting goes on before anything is built, so code that reads it during the build finds
    // it on.
    void SetUp() override {
        engine::Settings::Global().Set("dev-tools", "true");
        SetUpBoard(true);
        if (HasFatalFailure()) return;
        root->gameObject().SetActive(false);
        // The root has to know its farm screen before the market side is installed, and stays
        // inactive until both are in place.
        root->uiScreenFarm = board;
        FarmMarketInstaller::Install(*root, root->gameObject());
        root->gameObject().SetActive(true);
    }
    void TearDown() override {
        // Settings are global and outlast the fixture, so the developer entry is switched off
        // again for the tests that follow.
        engine::Settings::Global().Set("dev-tools", "false");
        BoardTest::TearDown();
    }
    // Looks up an object by name and returns its component, or null when either is missing, so
    // callers assert on the result before using it.
    template <class T>
    T* Find(const char* name) {
        auto* object = engine::ui::UiTestDriver::FindNamed(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// The three screens are opened in turn within one run, so each must leave the board usable for the
// next button.
TEST_F(DevEntryTest, TheEntryOpensEachScreenAndBackReturns) {
    ShowBoard();
    ASSERT_NE(root->uiPopupFilter.get(), nullptr);
    engine::ui::UiTestDriver pointer(*test);

    ASSERT_TRUE(pointer.ClickNamed("BtnDevMarketLE"));
    Run(0.5);
    auto* market = Find<Dravik::Tessel::UILeMarketControl>("TabMarketLE");
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(market->data);
    // One page of fifty listings plus the row that stands for the next page.
    EXPECT_EQ(market->data->size(), 51u);
    Save("dev_le_market");
    // The screens each have a BtnBack, so the path says which one is meant.
    ASSERT_TRUE(pointer.ClickNamed("UIMain/DevMarketLE/BtnBack"));
    // The button belongs to the panel around the market page, so closing is checked through the
    // hierarchy, not the page's own flag.
    EXPECT_FALSE(market->gameObject().activeInHierarchy());

    ASSERT_TRUE(pointer.ClickNamed("BtnDevListings"));
    // The listings come from the server, so the request has to finish before rows can be counted.
    Settle();
    Run(1);
    auto* listings = Find<UIScreenMarketplace>("UIScreenMarketplace");
    ASSERT_NE(listings, nullptr);
    EXPECT_GT(listings->contentList->transform().childCount(), 0);
    ASSERT_TRUE(pointer.ClickNamed("UIMain/UIScreenMarketplace/BtnBack"));
    Settle();
    EXPECT_FALSE(listings->gameObject().activeSelf());
    EXPECT_TRUE(board->gameObject().activeSelf());

    ASSERT_TRUE(pointer.ClickNamed("BtnDevLookup"));
    Frames(2);
    auto* lookup = Find<UIScreenModeThue>("UIScreenModeThue");
    ASSERT_NE(lookup, nullptr);
    EXPECT_TRUE(lookup->gameObject().activeSelf());
    EXPECT_FALSE(board->gameObject().activeSelf()) << "the lookup map is a screen of its own";
    ASSERT_TRUE(pointer.ClickNamed("UIMain/UIScreenModeThue/BtnBack"));
    Settle();
    EXPECT_TRUE(board->gameObject().activeSelf());
}

}  // namespace
