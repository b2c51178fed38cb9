// The trip toast and the stamina-fee popup, drawn offscreen and driven on the test clock.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/views/AppLook.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "gathering/trip/UIPopupLE.h"
#include "gathering/trip/UIToastFishing.h"
#include "gathering/trip/views/TripViews.h"
#include "support/PhoneScreen.h"

namespace {

using Kind = UIToastFishing::TypeNotice;

// Builds the toast and the fee popup on one offscreen phone canvas and moves the test clock by
// hand, so that slide, hold and close times can be checked to a fraction of a second. The
// constructor sets up drawing, builds both views and runs one frame before a test body starts. The
// toast tests read position, icon and whether the object is active; the popup test clicks controls
// by name and counts how often the action runs.
class TripToastTest : public ::testing::Test {
protected:
    TripToastTest() {
        ui = &engine::ui::UiSystem::Current();
        phone = gametest::DrawOffscreen(test, *ui, [] { return AppLook::kMint; });
        auto& canvas = gametest::MakeAppCanvas("RouteMapUI");
        popup = &TripViews::BuildPopupLE(canvas);
        toast = &TripViews::BuildToast(canvas);
        test.Frame();
    }
    // This body runs before the members are destroyed, so the screen is detached while the phone
    // and the engine still exist.
    ~TripToastTest() override { gametest::DetachScreen(*ui); }

    bool Shown() const { return toast->gameObject().activeSelf(); }

    // Declared first, so it is built before the constructor body asks for the current UI system
    // and is destroyed after the phone.
    engine::TestEngine test;
    engine::ui::UiSystem* ui = nullptr;
    gametest::OffscreenPhone phone;
    UIToastFishing* toast = nullptr;
    UIPopupLE* popup = nullptr;
};

// The checks after the second show fall at 5.0, 5.3 and 5.5 s, either side of the 5.4 s at which
// the toast is gone. The first show came a second earlier, so if its clock had kept running the
// toast would be hidden at about 4.4 s and the 5.0 s check would fail.
TEST_F(TripToastTest, ALaterShowReplacesTheTextAndRestartsTheFiveSeconds) {
    EXPECT_FALSE(Shown());
    toast->Show("Error", "Not Enough LE", Kind::Error);
    EXPECT_FALSE(toast->txtDes->gameObject().activeSelf()) << "the description comes a frame later";
    test.Frame();
    EXPECT_TRUE(toast->txtDes->gameObject().activeSelf());
    EXPECT_EQ(toast->imgIcon->sprite(), toast->spriteError);
    test.Run(1);
    toast->Show("Info", "Upgrade Skill to unlock more space", Kind::Info);
    test.Run(0.5);
    gametest::SaveFrame(phone.renderer.get(), gametest::ArtifactsFolder("gathering"), "trip-toast");
    EXPECT_EQ(toast->txtTitle->text(), "Info");
    EXPECT_EQ(toast->txtDes->text(), "Upgrade Skill to unlock more space");
    EXPECT_EQ(toast->imgIcon->sprite(), toast->spriteInfo);
    EXPECT_EQ(toast->box->anchoredPosition().x, UIToastFishing::kShownX);
    test.Run(4.5);
    EXPECT_TRUE(Shown()) << "5 s after the second show it starts to leave";
    test.Run(0.3);
    EXPECT_TRUE(Shown());
    test.Run(0.2);
    EXPECT_FALSE(Shown()) << "gone 5.4 s after the last show";

    toast->Show("Yay", "", static_cast<Kind>(7));
    EXPECT_EQ(toast->imgIcon->sprite(), toast->spriteInfo) << "any other kind is info";
    toast->Show("Done", "", Kind::Success);
    EXPECT_EQ(toast->imgIcon->sprite(), toast->spriteSuccess);
}

TEST_F(TripToastTest, AShowWhileSlidingOutComesBackForFiveSeconds) {
    toast->Show("Error", "data error: HTTP/1.1 500", Kind::Error);
    // 5.2 s lies between the end of the hold at 5 s and the end of the slide at 5.4 s, so the
    // toast is still active but already off its place. The new show has to cancel that slide: the
    // toast is back in place after 1 s, still up at 5.3 s and gone by 5.6 s.
    test.Run(5.2);
    ASSERT_TRUE(Shown());
    EXPECT_GT(toast->box->anchoredPosition().x, UIToastFishing::kShownX) << "sliding out";
    toast->Show("Error", "again", Kind::Error);
    test.Run(1);
    EXPECT_EQ(toast->box->anchoredPosition().x, UIToastFishing::kShownX);
    test.Run(4.3);
    EXPECT_TRUE(Shown());
    test.Run(0.3);
    EXPECT_FALSE(Shown());
}

TEST_F(TripToastTest, TheFeePopupShowsItsAmountAndConfirmsOnce) {
    engine::ui::UiTestDriver pointer(test);
    int confirmed = 0;
    popup->Show(40, "Next mini game fee:", [&] { ++confirmed; });
    test.Run(0.4);
    EXPECT_EQ(popup->txtNotify->text(), "Next mini game fee:");
    EXPECT_TRUE(popup->txtLE->gameObject().activeSelf());
    EXPECT_EQ(popup->txtLE->text(), "40");
    gametest::SaveFrame(phone.renderer.get(), gametest::ArtifactsFolder("gathering"), "fee-popup");
    auto click = [&](const char* name) {
        const auto result = pointer.ClickNamed(name);
        EXPECT_TRUE(result) << result.message;
        return static_cast<bool>(result);
    };
    ASSERT_TRUE(click("BtnAccept"));
    EXPECT_EQ(confirmed, 1);
    test.Run(0.4);
    EXPECT_FALSE(popup->IsShow());

    popup->Show(UIPopupLE::kNoAmount, "Skip This Mini Game", [&] { ++confirmed; });
    test.Run(0.4);
    EXPECT_FALSE(popup->txtLE->gameObject().activeSelf());
    ASSERT_TRUE(click("RouteMapUI/UIPopupLE/Box/BtnClose"));
    test.Run(0.4);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(confirmed, 1) << "closing runs nothing";

    // Zero is an amount and is shown as "0", unlike kNoAmount, which hides the text.
    popup->Show(0, "End Gathering! Comback Home!", {});
    test.Run(0.4);
    EXPECT_EQ(popup->txtLE->text(), "0");
    ASSERT_TRUE(click("BtnAccept"));
    test.Run(0.4);
    EXPECT_FALSE(popup->IsShow()) << "without an action it only closes";
}

}  // namespace
