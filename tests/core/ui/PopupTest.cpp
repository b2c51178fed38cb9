// The popup base: opening and closing motion on the game clock, the close sound, and a popup
// shown again while it closes.
#include "core/ui/AppUiTesting.h"
#include "core/ui/SoundController.h"
#include "core/ui/UIBasePopup.h"
#include "core/ui/views/PopupFrame.h"

namespace {

using engine::GameObject;

class PopupTest : public ::testing::Test {
protected:
    // The canvas reference is filled from app in the initializer list, which works because app is
    // declared before it. The frame member receives the parts of the popup as MakePopup builds
    // them.
    PopupTest() : canvas(app.MakeCanvas()) {
        popup = &AppViews::MakePopup<UIBasePopup>(canvas, "Popup", 800, 600, "Hello", frame);
        SoundController::Instance();
        app.Frame();  // the sound service starts
    }

    float Scale() const { return popup->box->localScale().x; }
    float BoxAlpha() const { return popup->csGroupBox->alpha(); }
    float BgAlpha() const { return popup->csGroupBg->alpha(); }
    // Still true while the popup shrinks away, when IsShow is already false.
    bool Open() const { return popup->gameObject().activeSelf(); }
    bool BgShown() const { return popup->csGroupBg->gameObject().activeSelf(); }
    int CloseSounds() const { return app.audio->CountOneShots("GameUI_closepopup"); }

    apptest::AppUi app;
    GameObject& canvas;
    AppViews::PopupFrame frame;
    UIBasePopup* popup = nullptr;
};

TEST_F(PopupTest, ShowGrowsAndFadesInOverPointThreeSeconds) {
    EXPECT_FALSE(Open());
    popup->Show();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(Open());
    EXPECT_TRUE(BgShown());
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FLOAT_EQ(BoxAlpha(), 0);

    // Half of 0.3 s. The curve gives sqrt(1 - 0.25) = 0.87 there, so the scale is near 0.5 + 0.5 *
    // 0.87 = 0.93, well inside the bounds.
    app.Run(0.15);
    EXPECT_GT(Scale(), 0.75f);  // circular ease-out: well past halfway at half time
    EXPECT_LT(Scale(), 1.f);
    EXPECT_GT(BgAlpha(), 0.5f);
    EXPECT_LT(BoxAlpha(), 1.f);

    // 0.32 s in all, past the end, so exact values can be expected.
    app.Run(0.17);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FLOAT_EQ(BoxAlpha(), 1.f);
    EXPECT_FLOAT_EQ(BgAlpha(), 1.f);
    EXPECT_EQ(CloseSounds(), 0);
}

TEST_F(PopupTest, HideDropsBackgroundAtOnceAndThePopupAfterItsScaleDown) {
    popup->Show();
    app.Run(0.5);
    popup->Hide();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(BgShown());
    EXPECT_EQ(CloseSounds(), 1);
    EXPECT_FLOAT_EQ(app.audio->OneShots().back().volume, SoundController::kEffectVolume);

    // Still inside the 0.3 s of closing; the 0.1 s that follows takes it to 0.35 s and past the
    // end.
    app.Run(0.25);
    EXPECT_TRUE(Open());
    EXPECT_GT(Scale(), 0.5f);
    app.Run(0.1);
    EXPECT_FALSE(Open());
    // It comes to rest at the values from which Show starts.
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FLOAT_EQ(BoxAlpha(), 0);
}

TEST_F(PopupTest, ShownAgainWhileClosingItStaysOpen) {
    popup->Show();
    app.Run(0.5);
    popup->Hide();
    // Halfway through closing, with the old motion still under way.
    app.Run(0.15);
    popup->Show();
    // Long enough for the interrupted close to have ended too; if its last step still ran, it
    // would switch the popup off.
    app.Run(1.0);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(BgShown());
    EXPECT_TRUE(popup->IsShow());
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FLOAT_EQ(BoxAlpha(), 1.f);
}

TEST_F(PopupTest, HidingAPopupThatWasNeverShownStillPlaysTheCloseSound) {
    // Hide does not ask whether the popup was open, so a needless call is heard.
    popup->Hide();
    app.Run(0.5);
    EXPECT_EQ(CloseSounds(), 1);
    EXPECT_FALSE(Open());
}

TEST_F(PopupTest, WithSoundOffItClosesSilently) {
    SoundController::Instance().SetIsSound(0);
    popup->Show();
    app.Run(0.4);
    popup->Hide();
    app.Run(0.4);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(app.audio->OneShots().empty());
}

TEST_F(PopupTest, MotionFollowsTheGameTimeScale) {
    // At half speed 0.4 s of running is 0.2 s of motion, short of 0.3; after another 0.25 s it is
    // 0.325 s and the popup is full size.
    engine::Time::setTimeScale(0.5f);
    popup->Show();
    app.Run(0.4);
    EXPECT_LT(Scale(), 1.f);
    app.Run(0.25);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(PopupTest, SwitchedOffWithItsParentItComesBackClosed) {
    popup->Show();
    app.Run(0.4);
    canvas.SetActive(false);
    app.Frame();
    canvas.SetActive(true);
    app.Frame();
    // Open reads the popup's own switch, so the parent coming back on does not bring it back.
    EXPECT_FALSE(Open());
}

}  // namespace
