/*
 * Tests the map on which a player looks up a land by coordinates and sees its details in a popup.
 * A lookup starts from a cell or from two typed fields, goes out as a request for "land/x/y", and
 * its reply fills the popup, whose visit button hands a link to the browser. The fixture replaces
 * the browser launcher with a recorder, so the tests can read what would have been opened. The
 * later tests feed replies or land records in directly to reach errors and odd values.
 */
#include <gtest/gtest.h>

#include "core/foundation/Helper.h"
#include "engine/device/Browser.h"
#include "engine/ui/UiTestDriver.h"
#include "farm/board/BoardFixture.h"
#include "farm/lookup/LookupViews.h"
#include "farm/lookup/UIItemLandVisit.h"
#include "farm/lookup/UIScreenModeThue.h"

namespace {

using namespace boardtest;

// Puts the lookup map on a board and records both the land requests and the links handed to the
// browser.
class LookupMapTest : public BoardTest {
protected:
    void SetUp() override {
        SetUpBoard(true);
        if (HasFatalFailure()) return;
        root->gameObject().SetActive(false);
        map = &LookupViews::BuildLookupMap(root->gameObject());
        root->gameObject().SetActive(true);
        // The launcher captures this fixture and keeps the last argument, where the link is.
        // Returning true reports a successful launch.
        engine::Browser::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        // The launcher is set through a static call and would outlive this fixture with a dangling
        // pointer to it, so it is removed before the rest is torn down.
        engine::Browser::SetLauncher(nullptr);
        BoardTest::TearDown();
    }
    // Lists the paths of land lookups in the order they were sent. rfind with position 0 can match
    // at the very start and nowhere else, which makes it a prefix test.
    std::vector<std::string> LandPaths() {
        std::vector<std::string> paths;
        for (const auto& r : Requests())
            if (r.path.rfind("land/", 0) == 0) paths.push_back(r.path);
        return paths;
    }
    // Follows the map's field on every call, so it may be used only after SetUp has built the map.
    UIItemLandVisit& popup() { return *map->uiItemlandVisit; }

    UIScreenModeThue* map = nullptr;
    std::vector<std::string> opened;
};

TEST_F(LookupMapTest, ACellShowsItsLandAndOwner) {
    map->Show();
    Frames(3);
    // The map runs from -16 to 16 on both axes, which is 33 cells a side and 1089 in all.
    ASSERT_EQ(map->contentList->transform().childCount(), 33 * 33);
    EXPECT_EQ(map->contentList->transform().GetChild(0).gameObject().name(), "-16,-16");
    // Y changes fastest, so the cell for x,y is child (x + 16) * 33 + (y + 16).
    EXPECT_EQ(map->contentList->transform().GetChild(1).gameObject().name(), "-16,-15");
    // Counts the cells that carry the picture of the enter prefab; exactly one cell on the map may
    // have it.
    int centres = 0;
    for (int i = 0; i < 33 * 33; ++i) {
        auto& cell = map->contentList->transform().GetChild(i).gameObject();
        centres += cell.GetComponent<engine::ui::Image>()->sprite() ==
                   map->prefabItemEnter->GetComponent<engine::ui::Image>()->sprite();
    }
    EXPECT_EQ(centres, 1);
    Save("lookup_map");

    // The demo's land at 3,-16, by a tap on its cell.
    engine::ui::UiTestDriver pointer(*test);
    // The coordinates are typed and applied with the button, so this lookup goes through the input
    // fields.
    map->inputX->setText("3");
    map->inputY->setText("-16");
    ASSERT_TRUE(pointer.ClickNamed("BtnApply"));
    Settle();
    Run(0.4);
    ASSERT_TRUE(popup().isShow);
    EXPECT_EQ(LandPaths().back(), "land/3/-16");
    EXPECT_EQ(popup().txtId->text(), "#31068917");
    EXPECT_EQ(popup().txtOwnerId->text(),
              Helper::ConvertOwnerId("0x5e55e1a0000000000000000000000000000d3e00"));
    EXPECT_EQ(popup().txtLocation->text(), "3,-16");
    EXPECT_TRUE(popup().imgRarity->enabled());
    EXPECT_TRUE(popup().btnVisit->activeSelf());
    EXPECT_TRUE(popup().typeList[0]->gameObject().activeSelf());
    EXPECT_TRUE(popup().typeList[1]->gameObject().activeSelf());
    // This land fills two of the type slots, and the third must be hidden instead of staying empty
    // on screen.
    EXPECT_FALSE(popup().typeList[2]->gameObject().activeSelf());
    Save("lookup_land_popup");
    ASSERT_TRUE(pointer.ClickNamed("BtnVisit"));
    ASSERT_EQ(opened.size(), 1u);
    // The link gets the full owner text, not the converted form the label shows.
    EXPECT_EQ(opened[0], Config::LINK_BCSCAN + "0x5e55e1a0000000000000000000000000000d3e00");

    // The default land at 0,0 reads Default, has no owner and no rarity frame.
    popup().Hide();
    Run(0.4);
    // By the same formula, child 16 * 33 + 16 = 544 is the cell 0,0. The handler is called
    // directly with that cell's button.
    map->OnBtnSelect(*map->contentList->transform()
                          .GetChild(16 * 33 + 16)
                          .gameObject()
                          .GetComponent<engine::ui::Button>());
    Settle();
    Frames(2);
    EXPECT_EQ(LandPaths().back(), "land/0/0");
    EXPECT_EQ(popup().txtLocation->text(), "Default");
    EXPECT_FALSE(popup().btnVisit->activeSelf());
    EXPECT_EQ(popup().txtOwnerId->text(), "");
    EXPECT_FALSE(popup().imgRarity->enabled());
}

// Setting a field's text pulls it into the range -16 to 16 at once; applying then reads both
// fields and checks them again.
TEST_F(LookupMapTest, TypedCoordinatesFollowTheMapsRules) {
    map->Show();
    Frames(2);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The last number is too large for a 64-bit integer and must still end at 16. A lone "-" is
    // left as typed, because it can be the start of a negative number.
    for (const Case c : {Case{"20", "16"}, Case{"-40", "-16"}, Case{"7", "7"}, Case{"-", "-"},
                         Case{"99999999999999999999", "16"}}) {
        map->inputX->setText(c.typed);
        EXPECT_EQ(map->inputX->text(), c.shown) << c.typed;
    }
    // A lone "-" and an empty field count as 0.
    server->requests().Clear();
    map->inputX->setText("-");
    map->inputY->setText("");
    map->OnBtnApply();
    Settle();
    ASSERT_EQ(LandPaths().size(), 1u);
    EXPECT_EQ(LandPaths()[0], "land/0/0");
    // Off the map (a field set without its clamp) is refused before any request.
    map->inputY->SetTextWithoutNotify("17");
    map->OnBtnApply();
    Settle();
    // Still the one request from before, so the refused input sent nothing.
    EXPECT_EQ(LandPaths().size(), 1u);
    EXPECT_EQ(ToastText(), UIScreenModeThue::kInputInvalid);
}

// An owner text with markup in it is shown literally, and the visit button opens a link only for a
// well-formed address.
TEST_F(LookupMapTest, AHostileOwnerIsShownAsTextAndOpensNothing) {
    map->Show();
    Frames(2);
    const std::string owner = "<color=#ff0000>javascript:alert(1)</color>";
    // The record goes straight into the popup, so no request is involved and the owner can be any
    // text.
    popup().Init({{"ownerId", owner}, {"landId", 0}, {"isDefaultLand", false}, {"x", 1}, {"y", 2}},
                 map);
    Frames(2);
    EXPECT_FALSE(popup().txtOwnerId->richText());
    EXPECT_EQ(popup().txtOwnerId->text(), Helper::ConvertOwnerId(owner));
    // The handler is called directly; the refusal has to come from the handler itself and shows as
    // a toast.
    popup().OnBtnVi();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ToastText(), UIItemLandVisit::kBadAddress);
    EXPECT_TRUE(UIItemLandVisit::IsAddress("0x5e55e1a0000000000000000000000000000d3e00"));
    // This one ends in "g", which is not a hexadecimal digit, and the next is one digit short.
    EXPECT_FALSE(UIItemLandVisit::IsAddress("0x5e55e1a0000000000000000000000000000d3e0g"));
    EXPECT_FALSE(UIItemLandVisit::IsAddress("0x5e55e1a0000000000000000000000000000d3e0"));
}

// The first reply fills the popup for 1,1. The second carries error 310 and no land, so it may
// raise a toast but must leave the popup as it was.
TEST_F(LookupMapTest, AFailedLookupShowsTheErrorAndKeepsThePopup) {
    map->Show();
    Frames(2);
    map->GetLandSuccess(Reply(Json{{"ownerId", ""}, {"landId", 0}, {"x", 1}, {"y", 1}}));
    Frames(2);
    map->GetLandSuccess(Reply(nullptr, std::nullopt, 310));
    Frames(2);
    EXPECT_EQ(ToastText(), Helper::GetErrorMessage(310));
    EXPECT_EQ(popup().txtLocation->text(), "1,1");
}

// Both lookups are sent before anything settles, so two replies arrive for one popup. The one for
// 3,-16 must not end up on screen, whichever comes last.
TEST_F(LookupMapTest, OnlyTheLastLookupIsShown) {
    map->Show();
    Frames(2);
    map->inputX->setText("3");
    map->inputY->setText("-16");
    map->OnBtnApply();
    map->inputX->setText("-5");
    map->inputY->setText("7");
    map->OnBtnApply();
    Settle();
    Frames(2);
    EXPECT_EQ(popup().txtId->text(), "#40079912");
    EXPECT_EQ(popup().txtLocation->text(), "-5,7");
}

}  // namespace
