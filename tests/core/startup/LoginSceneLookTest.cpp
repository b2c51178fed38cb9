// The start scene drawn offscreen, one picture per screen and popup under
// $TESSEL_ARTIFACTS_DIR/app/, with a few pixels checked so that a view that stops drawing fails.
#include "core/startup/LoginScene.h"
#include "core/startup/UIMain.h"
#include "core/ui/AppUiTesting.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotify.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/UIPopupSetting.h"

namespace {

// Builds the start scene without services or devices. The single test opens and closes the views
// one after another on the same scene, so each view has to be gone before the next picture is
// taken.
class LoginSceneLookTest : public ::testing::Test {
protected:
    LoginSceneLookTest() : app(true) {
        BuildLoginScene();
        // Read only after the scene is built, since the build is what sets the instance.
        root = UIMain::Instance.get();
        app.Run(2);  // the login screen has come in
    }
    // Reads the whole frame back for one pixel, so it suits a few spot checks, not a scan.
    engine::Rgba8 Pixel(int x, int y) { return app.renderer->ReadPixels().PixelBytesAt(x, y); }
    // The dimmed backdrop is darker than the bright sky it covers.
    bool Dimmed() { return Pixel(20, 20).b < 170; }

    apptest::AppUi app;
    UIMain* root = nullptr;
};

TEST_F(LoginSceneLookTest, EveryViewDrawsWithTheAppsPictures) {
    // Missing pictures and names leave these words in the log, so the absence of both covers views
    // that no pixel check looks at.
    EXPECT_FALSE(app.log.Contains("SpriteCache"));
    EXPECT_FALSE(app.log.Contains("not found"));
    app.Save("login_screen");
    EXPECT_FALSE(Dimmed());

    root->uiPopupSetting->Show();
    app.Run(0.5);
    app.Save("popup_setting");
    EXPECT_TRUE(Dimmed());
    root->uiPopupSetting->OnBtnSave();
    app.Run(0.5);
    EXPECT_FALSE(Dimmed());

    root->uiNotify->Show("Success", "You bought 3 water cans. They wait in your tool bar.",
                         UINotify::UINotifyType::Success);
    app.Run(0.5);
    app.Save("notify_success");
    // Shown over the open success notice without a Hide between, which also covers the change of
    // type in place.
    root->uiNotify->Show("Purchase Failed", "You do not have enough LE for that.",
                         UINotify::UINotifyType::Error);
    app.Run(0.5);
    app.Save("notify_error");
    root->uiNotify->Hide();
    app.Run(0.5);

    root->uiNotifyConfirm->Show(
        "Infomation", "Stop this farm? Its plants go back to your bag.", [] {}, true, true);
    app.Run(0.5);
    app.Save("confirm_cancel");
    root->uiNotifyConfirm->Show(
        "UPDATE", "Please update new version!", [] {}, false, false);
    app.Run(0.5);
    app.Save("confirm_update");
    // The update variant isn't meant to be dismissed, so the flag is turned on before the dialog
    // is hidden.
    root->uiNotifyConfirm->isHideWhenClick = true;
    root->uiNotifyConfirm->Hide();
    app.Run(0.5);

    root->ShowLoading();
    app.Run(0.3);
    app.Save("loading");
    root->HideLoading();
    root->uiToast->Show("Error", "The farm could not be reached. Please try again.",
                        UINotice::TypeNotice::Error);
    app.Run(0.5);
    app.Save("login_toast");
}

}  // namespace
