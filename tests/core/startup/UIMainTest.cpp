// The UI root of the start scene: what it sets when it wakes, the loading overlay's real-time
// safety hide, delayed canvas updates, and a reload of the scene.
#include "core/resources/ResourcesController.h"
#include "core/startup/LoginScene.h"
#include "core/startup/QRDecodeTest.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIScreenLoading.h"
#include "core/startup/UIScreenLogin.h"
#include "core/ui/AppUiTesting.h"
#include "core/ui/HapticsController.h"
#include "core/ui/SoundController.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotify.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/UIPopupSetting.h"
#include "engine/scene/Wiring.h"
#include "farm/board/UIScreenFarm.h"

namespace {

class UIMainTest : public ::testing::Test {
protected:
    UIMainTest() {
        app.test.engine().scenes().Register("Login", [](engine::Scene&) { BuildLoginScene(); });
        app.test.engine().scenes().LoadSceneNow("Login");
        root = UIMain::Instance.get();
        app.Frame();
    }
    bool Loading() { return root->IsLoading(); }
    // Runs frames up to `t` seconds of clock time since the scene was loaded.
    void RunTo(double t) { app.Run(t - (app.Now() - start)); }

    apptest::AppUi app;
    UIMain* root = nullptr;
    double start = 0;
};

TEST_F(UIMainTest, WakesAt60FramesPerSecondWithoutVsyncAndPublishesItself) {
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(engine::Time::vSyncCount(), 0);
    EXPECT_EQ(root->gameObject().name(), "UIMain");
    EXPECT_TRUE(root->uiToast && root->uiNotify && root->uiNotifyConfirm && root->uiPopupSetting);
    EXPECT_FALSE(Loading());
}

TEST_F(UIMainTest, TheBuilderWiresEveryScreenOfTheRoot) {
    EXPECT_EQ(app.log.Count(engine::Wiring::kNotWired), 0);
    EXPECT_TRUE(root->bgSeason && root->loading && root->uiToast && root->uiScreenLogin &&
                root->uiScreenLoading && root->uiMaintain && root->qrDecode);
    // The farm board installed itself: the root holds the board, not a stand-in.
    ASSERT_TRUE(root->uiScreenFarm);
    EXPECT_EQ(root->uiScreenFarm->typeName(), "UIScreenFarm");
    EXPECT_EQ(root->uiScreenFarm->gameObject().parent(), &root->gameObject());
}

TEST_F(UIMainTest, StartsOnTheLoginScreen) {
    ASSERT_TRUE(root->uiScreenCurrent);
    EXPECT_EQ(root->uiScreenCurrent.get(), root->uiScreenLogin.get());
    EXPECT_NE(dynamic_cast<UIScreenLogin*>(root->uiScreenLogin.get()), nullptr);
}

TEST_F(UIMainTest, TheGearOpensTheSettings) {
    ASSERT_TRUE(app.driver.ClickNamed("UIMain/UIScreenLogin/BtnSetting"));
    app.Run(0.4);
    EXPECT_TRUE(root->uiPopupSetting->IsShow());
    EXPECT_TRUE(root->uiPopupSetting->gameObject().activeSelf());
}

// In real time: a paused game (time scale 0) still gets its overlay back.
TEST_F(UIMainTest, TheSafetyHideIsTenSecondsAfterTheLastShowInRealTime) {
    struct Step {
        double at;
        enum { Show, Hide, Expect } what;
        bool loading = false;
    };
    const std::vector<std::vector<Step>> cases = {
        // Shown at 0 and again at 6 with no reply: hidden at 16, not at 10.
        {{0, Step::Show}, {6, Step::Show}, {15.9, Step::Expect, true}, {16.1, Step::Expect, false}},
        // Hidden at 1, shown again at 9: on until 19.
        {{0, Step::Show},
         {1, Step::Hide},
         {1.1, Step::Expect, false},
         {9, Step::Show},
         {10.5, Step::Expect, true},
         {18.9, Step::Expect, true},
         {19.1, Step::Expect, false}},
    };
    engine::Time::setTimeScale(0);
    for (const auto& steps : cases) {
        start = app.Now();
        for (const Step& step : steps) {
            RunTo(step.at);
            switch (step.what) {
                case Step::Show:
                    root->ShowLoading();
                    break;
                case Step::Hide:
                    root->HideLoading();
                    break;
                case Step::Expect:
                    EXPECT_EQ(Loading(), step.loading) << "at " << step.at;
                    break;
            }
        }
        app.Run(11);
    }
}

TEST_F(UIMainTest, UpdateCanvasWaitsOneFrameOrSecondsOfGameTime) {
    int nextFrame = 0, later = 0;
    root->UpdateCanvas([&] { ++nextFrame; }, -1);
    root->UpdateCanvas([&] { ++later; }, 0.5f);
    EXPECT_EQ(nextFrame, 0);
    app.Frame();
    EXPECT_EQ(nextFrame, 1);
    engine::Time::setTimeScale(0.5f);  // half a second of game time is a second now
    app.Run(0.9);
    EXPECT_EQ(later, 0);
    app.Run(0.2);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(nextFrame, 1);
}

TEST_F(UIMainTest, ReloadingTheSceneMakesANewRootAndKeepsTheServices) {
    SoundController* sound = SoundController::TryInstance();
    HapticsController* haptics = HapticsController::TryInstance();
    ResourcesController* registry = ResourcesController::TryInstance();
    ASSERT_TRUE(sound && haptics && registry);
    sound->SetIsSound(0);
    engine::Ref<UIMain> first(root);

    app.test.engine().scenes().LoadSceneNow("Login");
    app.test.Frames(2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(UIMain::Instance);
    EXPECT_EQ(engine::FindObjectsOfType<UIMain>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<SoundController>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<HapticsController>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<ResourcesController>().size(), 1u);
    EXPECT_EQ(SoundController::TryInstance(), sound);
    EXPECT_EQ(ResourcesController::TryInstance(), registry);
    EXPECT_EQ(sound->IsSound(), 0);  // the first service's settings stay in force
    EXPECT_FALSE(app.log.Contains("[Singleton]"));
}

}  // namespace
