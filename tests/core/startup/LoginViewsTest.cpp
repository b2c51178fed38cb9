// The login road's views in the start scene, drawn offscreen (pictures under
// $TESSEL_ARTIFACTS_DIR/app/login_*.png), with no backend: the waiting panel's variants and
// labels, the countdown texts, the loading screen's timing, the camera overlay without a camera
// and the in-app picture list.
#include <nlohmann/json.hpp>

#include "core/net/SavedLogin.h"
#include "core/player/ServerTime.h"
#include "core/startup/AccessGroupCountdown.h"
#include "core/startup/LoginDevices.h"
#include "core/startup/LoginScene.h"
#include "core/startup/QRDecodeTest.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIPopupPictures.h"
#include "core/startup/UIScreenLoading.h"
#include "core/startup/UIScreenLogin.h"
#include "core/ui/AppUiTesting.h"
#include "engine/device/TestCameraScanner.h"
#include "engine/device/TestGalleryPicker.h"
#include "engine/storage/MemorySecretStore.h"
#include "farm/board/UIScreenFarm.h"
#include "support/TestFiles.h"

namespace {

using nlohmann::ordered_json;

// Drives the views directly, by calling their methods or clicking their buttons, with fake devices
// and stores of its own. Nothing is saved at the start, so the login screen waits for a code and
// no login begins by itself.
class LoginViewsTest : public ::testing::Test {
protected:
    LoginViewsTest()
        : app(true),
          preferences(gametest::TempPath("login-views.json")) {
        // The file may hold values from a run that was cut short before its destructor.
        preferences.DeleteAll();
        // The stores and the devices are installed before the scene is built, because its views
        // look them up while they start.
        SavedLogin::UseStores(&preferences, &secrets);
        camera = std::make_unique<engine::TestCameraScanner>(app.test.engine());
        LoginDevices::Install(&gallery, camera.get());
        BuildLoginScene();
        root = UIMain::Instance.get();
        app.Run(1);
    }
    ~LoginViewsTest() override {
        // The scene goes first, while the devices and stores its views use still exist. The camera
        // is uninstalled before it is destroyed, and the stores are detached before these members
        // die, so no static pointer is left dangling. The server clock is static too and would
        // leak into the next test.
        app.test.engine().scenes().DestroyAll();
        LoginDevices::Uninstall();
        camera.reset();
        SavedLogin::UseStores(nullptr, nullptr);
        ServerTime::Reset();
        std::filesystem::remove(preferences.File());
    }

    UIScreenLogin& login() { return *dynamic_cast<UIScreenLogin*>(root->uiScreenLogin.get()); }
    static bool Active(const engine::Component* c) {
        return c && c->gameObject().activeInHierarchy();
    }
    // The server clock stands at 09:59:00 now.
    static void CaptureServerClock() {
        // The clock runs on from this instant with the app's time, so a test sets it right before
        // the countdown it measures.
        ServerTime::InitTimeServer(*DateTime::ParseIso8601("2021-10-05T09:59:00Z"));
    }
    engine::Rgba8 Pixel(int x, int y) { return app.renderer->ReadPixels().PixelBytesAt(x, y); }

    apptest::AppUi app;
    engine::Preferences preferences;
    engine::MemorySecretStore secrets;
    engine::TestGalleryPicker gallery;
    std::unique_ptr<engine::TestCameraScanner> camera;
    UIMain* root = nullptr;
};

TEST_F(LoginViewsTest, TheLoginScreenShowsItsVersionAndBox) {
    EXPECT_FALSE(app.log.Contains("not found"));
    EXPECT_EQ(login().txtVersion->text(), "Ver 2.6.3");
    EXPECT_TRUE(login().rectBox->gameObject().activeSelf());
    // The box comes in with an animation. Full alpha and scale 1 show that it had finished within
    // the fixture's first second.
    EXPECT_FLOAT_EQ(login().cvGroupBox->alpha(), 1);
    EXPECT_FLOAT_EQ(login().rectBox->localScale().x, 1);
    EXPECT_FALSE(Active(login().txtSeason.get()));
    app.Save("login_screen");
    // The box is the cream card in the middle.
    auto card = Pixel(270, 600);
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.b, 230);

    // The countdown reads its start from the preferences, as JSON text with the quotes kept.
    preferences.SetString(SavedLogin::kNextGroup, "\"2021-10-05T10:00:00.000Z\"");
    CaptureServerClock();
    login().ShowInfoNextSeason();
    app.Run(0.2);
    // The target is 10:02:00. After 0.2 s there are 179.8 s left, which round to 180 and so still
    // read 03:00.
    EXPECT_EQ(login().txtSeason->text(), "Your session will last in: 03:00");
    app.Save("login_countdown");
}

TEST_F(LoginViewsTest, TheWaitingPanelPicksItsVariantAndLabels) {
    // One farm-status reply and the labels it should give. A null text means that the label's
    // object is switched off, not that it is empty.
    struct Case {
        const char* what;
        ordered_json data;
        bool firstVariant;
        const char* current;  // null: hidden
        const char* player;
        const char* duration;  // null: hidden
    };
    // The player's own group picks the variant: box when inGroup is there, box1 when it isn't. A
    // missing current group or start only hides its own label and leaves the variant alone.
    const Case cases[] = {
        {"every key",
         {{"currentGroup", 1},
          {"totalGroup", 3},
          {"inGroup", 2},
          {"nextGroup", "2021-10-05T10:00:00.000Z"}},
         true,
         "Current group: <color=#a97bff>Group 1/3</color>",
         "Your group: <color=#eea228>Group 2</color>",
         "You start: <color=#238636> in 03:00</color>"},
        {"no group of the player's",
         {{"currentGroup", 1}, {"totalGroup", 3}, {"nextGroup", "2021-10-05T10:00:00.000Z"}},
         false,
         "Current group: <color=#a97bff>Group 1/3</color>",
         "Your group: <color=#eea228>None </color>",
         "You start: <color=#238636> in 03:00</color>"},
        {"no current group",
         {{"inGroup", 2}, {"nextGroup", "2021-10-05T10:00:00.000Z"}},
         true,
         nullptr,
         "Your group: <color=#eea228>Group 2</color>",
         "You start: <color=#238636> in 03:00</color>"},
        {"no start",
         {{"currentGroup", 1}, {"totalGroup", 3}, {"inGroup", 2}},
         true,
         "Current group: <color=#a97bff>Group 1/3</color>",
         "Your group: <color=#eea228>Group 2</color>",
         nullptr},
    };
    auto& panel = *root->uiMaintain;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each row, or the time run by earlier rows would eat into the expected
        // 03:00.
        CaptureServerClock();
        // The panel takes the whole reply and finds its keys under data. Showing it again while
        // open must replace both the variant and the labels.
        panel.Show(ordered_json{{"status", 0}, {"data", c.data}});
        app.Frame();
        EXPECT_EQ(panel.box->activeSelf(), c.firstVariant);
        EXPECT_EQ(panel.box1->activeSelf(), !c.firstVariant);
        // The two variants have separate labels, so the checks follow the one that should be
        // visible.
        auto& current = c.firstVariant ? panel.txtBaoTriCurrentGroup : panel.txtBaoTriCurrentGroup1;
        auto& player = c.firstVariant ? panel.txtBaoTriNextGroup : panel.txtBaoTriNextGroup1;
        auto& duration =
            c.firstVariant ? panel.txtBaoTriDurationGroup : panel.txtBaoTriDurationGroup1;
        EXPECT_EQ(current->gameObject().activeSelf(), c.current != nullptr);
        if (c.current) {
            EXPECT_EQ(current->text(), c.current);
        }
        EXPECT_EQ(player->text(), c.player);
        EXPECT_EQ(duration->gameObject().activeSelf(), c.duration != nullptr);
        if (c.duration) {
            EXPECT_EQ(duration->text(), c.duration);
        }
    }
    // Shown again only for the two pictures, one of each variant.
    panel.Show(ordered_json{{"status", 0}, {"data", cases[0].data}});
    app.Run(0.5);
    app.Save("login_waiting");
    panel.Show(ordered_json{{"status", 0}, {"data", cases[1].data}});
    app.Run(0.5);
    app.Save("login_waiting_none");
}

TEST_F(LoginViewsTest, AnUnreadableGroupStartEndsThePanelsCountdownWithALogLine) {
    auto& panel = *root->uiMaintain;
    panel.Show(
        ordered_json{{"status", 0}, {"data", {{"inGroup", 2}, {"nextGroup", "next tuesday"}}}});
    // Two seconds cover several ticks, so a countdown that kept running would log its complaint
    // more than once.
    app.Run(2);
    // Either state is accepted: the handle was cleared, or it is still held but its routine has
    // ended.
    EXPECT_FALSE(panel.corouUpdateTime &&
                 app.test.engine().routines().IsRunning(panel.corouUpdateTime));
    EXPECT_EQ(app.log.Count("The group start is not a date: next tuesday"), 1);
}

TEST_F(LoginViewsTest, CountdownTexts) {
    // A remaining time in seconds and its text. The hours appear only when needed: 3725 s is 1 h,
    // 2 min and 5 s, while 180 s stays at two fields.
    struct Case {
        double remaining;
        const char* text;
    };
    // Rounded to whole seconds with halves to even; never below zero.
    const Case cases[] = {{180, "03:00"}, {2.5, "00:02"}, {3.5, "00:04"},
                          {0.4, "00:00"}, {-65, "00:00"}, {3725, "01:02:05"}};
    for (const auto& c : cases)
        EXPECT_EQ(AccessGroupCountdown::Text(c.remaining), c.text);

    // The target is the group's start, to the whole second, plus 120 s.
    auto target = AccessGroupCountdown::Target("\"2021-10-05T10:00:00.000Z\"");
    ASSERT_TRUE(target);
    // The starts below also show that the quotes are optional and that fractions are cut, not
    // rounded: 17:00:00.750+07:00 is 10:00:00.750 UTC and still gives 10:02:00, where rounding
    // would give 10:02:01.
    EXPECT_EQ(*target, *DateTime::ParseIso8601("2021-10-05T10:02:00Z"));
    // A start with a zone offset counts to the instant it names.
    for (const char* start : {"\"2021-10-05T17:00:00.750+07:00\"", "2021-10-05T04:30:00-05:30"})
        EXPECT_EQ(AccessGroupCountdown::Target(start), target) << start;
    CaptureServerClock();
    app.Run(1);
    // One second has run since 09:59:00, so 10:02:00 is 179 s away.
    EXPECT_NEAR(AccessGroupCountdown::Remaining(*target), 179, 0.01);
    // A target that has passed is put a minute ahead.
    auto past = *DateTime::ParseIso8601("2021-10-05T09:00:00Z");
    // The minute counts from the server's present time, 09:59:01 here, and not from the target
    // that was missed.
    EXPECT_NEAR(AccessGroupCountdown::Remaining(AccessGroupCountdown::WithStaleFloor(past)), 60,
                0.01);
    // A start that can't be read gives no target at all, which callers must check before counting.
    EXPECT_FALSE(AccessGroupCountdown::Target("soon"));
}

TEST_F(LoginViewsTest, TheLoadingScreenPlaysItsIntroAndKeepsItsBarFull) {
    auto& loading = *root->uiScreenLoading;
    // At 2 per second the bar needs 0.5 s, so the first showing lasts 2 + 0.5 + 0.4 = 2.9 s.
    loading.speed = 2;
    loading.Show();
    // The farm becomes the current screen at once, so it is ready behind the intro when the
    // loading screen goes.
    EXPECT_EQ(root->uiScreenCurrent.get(), root->uiScreenFarm.get());
    EXPECT_FALSE(loading.logo->gameObject().activeSelf());
    app.Run(0.6);
    EXPECT_TRUE(loading.logo->gameObject().activeSelf());
    app.Run(1.7);  // 2.3 s: the panel is rising and the bar has begun
    EXPECT_TRUE(loading.rectProgress->gameObject().activeSelf());
    EXPECT_GT(loading.rectProgress->anchoredPosition().y, UIScreenLoading::kPanelStartY);
    app.Save("login_loading");
    // 2.85 s and 3.0 s lie on either side of the 2.9 s end.
    app.Run(0.55);  // 2.85 s
    EXPECT_TRUE(Active(&loading));
    app.Run(0.15);  // 3.0 s
    EXPECT_FALSE(Active(&loading));
    app.Run(1.1);
    EXPECT_FLOAT_EQ(root->uiScreenFarm->cvGroup->alpha(), 1);
    // No backend here: the board's balance stays where its show puts it.
    EXPECT_EQ(root->uiScreenFarm->txtLe->text(), "0");
    app.Save("login_farm");

    // A second admission finds the bar full: 2 s + 0.4 s.
    loading.Show();
    // The bar isn't emptied between showings, so its 0.5 s drops out and the end moves to 2.4 s,
    // between the 2.3 s and 2.5 s checked here.
    app.Run(2.3);
    EXPECT_TRUE(Active(&loading));
    app.Run(0.2);
    EXPECT_FALSE(Active(&loading));
}

// The overlay still opens, with a status text in place of the scan line, and its close button
// works without a running camera.
TEST_F(LoginViewsTest, TheCameraOverlayWithoutACamera) {
    camera->SetHasCamera(false);
    login().OnBtnScan();
    app.Run(0.3);
    EXPECT_TRUE(root->qrDecode->canvasObj->activeSelf());
    EXPECT_TRUE(root->qrDecode->txtStatus->gameObject().activeSelf());
    EXPECT_FALSE(root->qrDecode->scanLineObj->activeSelf());
    app.Save("login_camera");
    ASSERT_TRUE(app.driver.ClickNamed("UIMain/QRDecode/Overlay/BtnClose"));
    app.Frame();
    EXPECT_FALSE(root->qrDecode->canvasObj->activeSelf());
}

TEST_F(LoginViewsTest, TheCameraOverlayShowsTheCamerasPicture) {
    engine::Image frame(320, 240);
    frame.Fill({200, 60, 60, 255});
    // Fed before the overlay starts the camera, so a frame is waiting for it. The plain colour
    // holds no code, and the overlay stays open.
    camera->FeedImage(frame);
    camera->SetHasTorch(true);
    login().OnBtnScan();
    app.Run(0.3);
    EXPECT_TRUE(camera->IsActive());
    EXPECT_TRUE(root->qrDecode->scanLineObj->activeSelf());
    ASSERT_TRUE(root->qrDecode->imgCamera->texture);
    app.Save("login_camera_live");
    ASSERT_TRUE(app.driver.ClickNamed("UIMain/QRDecode/Overlay/BtnTorch"));
    // Both sides are checked: the device's torch and the overlay's own flag must change together.
    EXPECT_TRUE(camera->torchOn());
    EXPECT_TRUE(root->qrDecode->isTorchOn);
    root->qrDecode->Stop();
    EXPECT_FALSE(camera->IsActive());
}

// Each showing gives exactly one answer: the chosen path, or nothing when the list is closed
// without a choice.
TEST_F(LoginViewsTest, ThePictureListAnswersOnce) {
    auto* list = UIPopupPictures::Find();
    ASSERT_NE(list, nullptr);
    std::vector<std::optional<std::filesystem::path>> answers;
    auto record = [&](std::optional<std::filesystem::path> p) { answers.push_back(p); };

    list->Show({"/home/me/Pictures/farm-login.png", "/home/me/Downloads/qr.png"}, record);
    app.Run(0.4);
    EXPECT_TRUE(list->rows[0]->gameObject().activeSelf());
    EXPECT_TRUE(list->rows[1]->gameObject().activeSelf());
    EXPECT_FALSE(list->rows[2]->gameObject().activeSelf());
    // The row shows the file name alone, while the answer below carries the full path.
    EXPECT_EQ(list->rowLabels[1]->text(), "qr.png");
    EXPECT_FALSE(list->txtEmpty->gameObject().activeSelf());
    app.Save("login_pictures");
    list->OnRow(1);
    // Closing after a choice must not send a second, empty answer, so the count stays at one.
    list->Hide();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::filesystem::path("/home/me/Downloads/qr.png"));

    list->Show({}, record);
    EXPECT_TRUE(list->txtEmpty->gameObject().activeSelf());
    list->Hide();
    ASSERT_EQ(answers.size(), 2u);
    // The second answer is an empty optional, which is how the receiver learns that nothing was
    // picked.
    EXPECT_FALSE(answers[1]);
}

}  // namespace
