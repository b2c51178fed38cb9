// The notify popup (an icon per kind, the message shown a frame later) and the confirm popup
// (its action, its optional cancel, and whether it may close at all).
#include "core/ui/AppUiTesting.h"
#include "core/ui/SoundController.h"
#include "core/ui/UINotify.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/views/AppViews.h"

namespace {

class NotifyConfirmTest : public ::testing::Test {
protected:
    // Both popups share one canvas. The call to Instance is there for its effect: the sound
    // service has to exist before the frame that starts it.
    NotifyConfirmTest() {
        engine::GameObject& canvas = app.MakeCanvas();
        notify = &AppViews::BuildNotify(canvas);
        confirm = &AppViews::BuildNotifyConfirm(canvas);
        SoundController::Instance();
        app.Frame();
    }
    // Asks whether the object is still switched on, not IsShow, which turns false as soon as a
    // popup begins to close.
    bool Open(const UIBasePopup& popup) const { return popup.gameObject().activeSelf(); }

    apptest::AppUi app;
    UINotify* notify = nullptr;
    UINotifyConfirm* confirm = nullptr;
};

TEST_F(NotifyConfirmTest, NotifyShowsTheIconOfItsKindAtItsOwnSize) {
    // The two sprites differ in size and shape, so the icon's size shows which one it was taken
    // from: 300 x 200 or 60 x 60.
    auto big = std::make_shared<engine::Sprite>();
    big->rect = {0, 0, 300, 200};
    auto small = std::make_shared<engine::Sprite>();
    small->rect = {0, 0, 60, 60};
    notify->spriteSuccess = big;
    notify->spriteError = small;

    notify->Show("Success", "Bought!", UINotify::UINotifyType::Success);
    EXPECT_EQ(notify->imgIcon->sprite(), big);
    EXPECT_EQ(notify->imgIcon->rectTransform().size(), (engine::Vec2{300, 200}));
    notify->Show("Purchase Failed", "Not enough LE", UINotify::UINotifyType::Error);
    EXPECT_EQ(notify->imgIcon->sprite(), small);
    EXPECT_EQ(notify->imgIcon->rectTransform().size(), (engine::Vec2{60, 60}));

    // With the flag off the picture changes but the size does not. The icon keeps the 60 x 60 left
    // by the Error message above, so the order of these calls matters.
    notify->ReSetIconSize = false;
    notify->Show("Success", "Bought!", UINotify::UINotifyType::Success);
    EXPECT_EQ(notify->imgIcon->rectTransform().size(), (engine::Vec2{60, 60}));
}

TEST_F(NotifyConfirmTest, NotifyShowsItsMessageOneFrameLaterAndStaysUntilClosed) {
    notify->Show("Success", "You bought 3 water cans.", UINotify::UINotifyType::Success);
    EXPECT_EQ(notify->txtTitle->text(), "Success");
    EXPECT_EQ(notify->txtDes->text(), "You bought 3 water cans.");
    EXPECT_FALSE(notify->txtDes->gameObject().activeSelf());
    app.Frame();
    EXPECT_TRUE(notify->txtDes->gameObject().activeSelf());
    // Far longer than the toast's 5 s: this popup has no auto-hide and waits for its button.
    app.Run(30);
    EXPECT_TRUE(Open(*notify));
    EXPECT_TRUE(app.driver.ClickNamed("BtnOk"));
    // Closing takes time, so the object is checked after the motion and not right after the click.
    app.Run(0.4);
    EXPECT_FALSE(Open(*notify));
}

TEST_F(NotifyConfirmTest, ConfirmRunsItsActionFirstAndClosesOnlyWhenAllowed) {
    // The four rows cover both buttons with closing allowed and forbidden. Cancel expects no
    // action in either case, and openAfter depends on hideWhenClick alone.
    struct Case {
        bool hideWhenClick;
        bool useConfirm;  // else cancel
        int actions;
        bool openAfter;
    };
    for (Case c : {Case{true, true, 1, false}, Case{true, false, 0, false},
                   Case{false, true, 1, true}, Case{false, false, 0, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "hideWhenClick " << c.hideWhenClick << ", confirm " << c.useConfirm);
        // Declared inside the loop so that one row's count cannot leak into the next; the action
        // writes to both through references.
        int actions = 0;
        bool openDuringAction = false;
        confirm->Show(
            "UPDATE", "Please update new version!",
            [&] {
                ++actions;
                // Read inside the action: IsShow turns false when a popup starts to hide, so a
                // true value here proves that the action ran before the close.
                openDuringAction = confirm->IsShow();
            },
            true, c.hideWhenClick);
        app.Run(0.4);
        EXPECT_TRUE(app.driver.ClickNamed(c.useConfirm ? "BtnConfirm" : "BtnCancel"));
        app.Run(0.4);
        EXPECT_EQ(actions, c.actions);
        // A cancelled popup never runs the action, so the flag would still be false there.
        if (c.actions) {
            EXPECT_TRUE(openDuringAction);
        }
        EXPECT_EQ(Open(*confirm), c.openAfter);
        // Leave it closed for the next case.
        confirm->isHideWhenClick = true;
        // The flag is set to true first because two of the rows opened the popup with closing
        // forbidden.
        confirm->Hide();
        app.Run(0.4);
    }
}

TEST_F(NotifyConfirmTest, ConfirmShowsCancelOnlyWhenAskedAndAcceptsNoAction) {
    confirm->Show("Infomation", "Stop this farm?", nullptr, false, true);
    EXPECT_FALSE(confirm->btnCancel->activeSelf());
    app.Run(0.4);
    // Called directly with a null action: confirming must skip the missing action and still close
    // the popup.
    confirm->OnBtnConfirm();
    app.Run(0.4);
    EXPECT_FALSE(Open(*confirm));
    confirm->Show("Infomation", "Stop this farm?", nullptr, true, true);
    // The first Show switched the button off, so the second has to switch it on again and not just
    // leave it as it was.
    EXPECT_TRUE(confirm->btnCancel->activeSelf());
}

}  // namespace
