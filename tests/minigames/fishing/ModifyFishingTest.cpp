/*
 * Checks that what is typed, stepped or toggled in the tuning panel arrives in a pull that is
 * already running, including its physics body and its fish strategy. Each panel test builds a
 * fresh PanelScene, which writes the tuning, shows the pull and then works the panel by real
 * clicks or by calling its handlers. The tuning and the settings are global and outlive a scene,
 * so a test has to set the values it depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FishingTestScene.h"
#include "engine/base/Settings.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/fishing/ConfigFishing.h"
#include "minigames/fishing/FishingPullBox.h"
#include "minigames/fishing/IFishMove.h"
#include "minigames/fishing/UIModifyFishing.h"

namespace fishing_test {
namespace {

// The base constructor has already built and activated the canvas, so the panel can look it up by
// name and join it.
struct PanelScene : FishingScene {
    explicit PanelScene(bool draw = false) : FishingScene(4, draw) {
        auto& canvas = *engine::ui::UiTestDriver::FindNamed("Canvas");
        panel = &FishingViews::BuildModifyPanel(canvas);
        // Written before Show, which reads the tuning into the popup. The difficulty list needs
        // refilling for every scene because a pull takes its entry out.
        ConfigFishing::Mass = 0.6f;
        ConfigFishing::Gravity = 0;
        ConfigFishing::BoxScreen = 150;
        ConfigFishing::ListFishDifficult = {30};
        pull->Show();
        app.Frame();
    }
    // Only changes the text; the matching OnBtnChange handler has to be called for the value to
    // reach the pull.
    void Type(UIModifyFishing::Field& field, const std::string& text) { field->setText(text); }
    UIModifyFishing* panel = nullptr;
};

TEST(ModifyFishingTest, ToggleShowsThePanelFilledFromThePull) {
    PanelScene scene(true);
    EXPECT_FALSE(scene.panel->box->activeSelf());
    ASSERT_TRUE(scene.driver.ClickNamed("Canvas/UIModifyFishing/BtnToggle"));
    EXPECT_TRUE(scene.panel->box->activeSelf());
    EXPECT_EQ(scene.panel->inputMass->text(), "0.6");
    EXPECT_EQ(scene.panel->inputDifficult->text(), "30");
    EXPECT_EQ(scene.panel->inputBoxGreen->text(), "150");
    // Compared with the pull's own strategy, since the scene does not fix which one is running.
    EXPECT_EQ(scene.panel->inputFishType->text(),
              UIModifyFishing::FishTypeText(int(scene.pull->FishMove())));
    EXPECT_EQ(scene.panel->inputProgress->text(), "0.15");
    scene.app.Save("tuning_panel");
    ASSERT_TRUE(scene.driver.ClickNamed("Canvas/UIModifyFishing/BtnToggle"));
    EXPECT_FALSE(scene.panel->box->activeSelf());
}

// Each field typed and set: a number reaches the pull popup (and its body), text that does not
// parse sets the field's fallback and stays as typed.
TEST(ModifyFishingTest, FieldsReachTheRunningPull) {
    // Member pointers let one loop drive every row: field says where to type, set which handler to
    // call, and read where the value must arrive.
    struct Case {
        const char* name;
        UIModifyFishing::Field UIModifyFishing::*field;
        void (UIModifyFishing::*set)();
        std::function<float(FishingScene&)> read;
        const char* typed;
        float expected;
        float fallback;
    };
    // Looked up at each read, because every row has a new scene and so a new body.
    auto body = [](FishingScene& s) { return s.pull->push->body(); };
    const Case cases[] = {
        {"mass", &UIModifyFishing::inputMass, &UIModifyFishing::OnBtnChangeMass,
         [&](FishingScene& s) { return body(s)->mass(); }, "1.25", 1.25f, 0.8f},
        {"gravity", &UIModifyFishing::inputGravity, &UIModifyFishing::OnBtnChangeGravity,
         [&](FishingScene& s) { return body(s)->gravityScale(); }, "0.3", 0.3f, 0.5f},
        {"drag", &UIModifyFishing::inputLinearDrag, &UIModifyFishing::OnBtnChangeLinearDrag,
         [&](FishingScene& s) { return body(s)->linearDrag(); }, "2", 2, 0.8f},
        {"force", &UIModifyFishing::inputAddForce, &UIModifyFishing::OnBtnChangeAddForce,
         [](FishingScene& s) { return s.pull->AddForce(); }, "11.5", 11.5f, 0.8f},
        {"bounce", &UIModifyFishing::inputBounce, &UIModifyFishing::OnBtnChangeBounce,
         [](FishingScene& s) { return s.pull->Bounce(); }, "0.2", 0.2f, 0.8f},
        {"difficult", &UIModifyFishing::inputDifficult, &UIModifyFishing::OnBtnChangeDifficult,
         [](FishingScene& s) { return float(s.pull->fishMove()->difficult); }, "70", 70, 50},
        {"box", &UIModifyFishing::inputBoxGreen, &UIModifyFishing::OnBtnChangeBoxGreen,
         [](FishingScene& s) { return s.pull->push->size().y; }, "220", 220, 150},
        {"progress", &UIModifyFishing::inputProgress, &UIModifyFishing::OnBtnChangeProgress,
         [](FishingScene& s) { return s.pull->speedProcessUp; }, "1", 1, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per row keeps one row's change from leaking into the next.
        PanelScene scene;
        auto& field = scene.panel->*c.field;
        scene.Type(field, c.typed);
        (scene.panel->*c.set)();
        EXPECT_NEAR(c.read(scene), c.expected, 1e-3);
        // Typed after a valid number on purpose. The box starts at 150 and falls back to 150, so
        // only the step through 220 shows that the fallback was really written.
        scene.Type(field, "lots");
        (scene.panel->*c.set)();
        EXPECT_NEAR(c.read(scene), c.fallback, 1e-3);
        EXPECT_EQ(field->text(), "lots");
    }
}

TEST(ModifyFishingTest, ProgressTakesWholeNumbersOnly) {
    PanelScene scene;
    // A fraction does not parse here, so both rates read the 0.15 fallback, while the table's "1"
    // is accepted.
    scene.Type(scene.panel->inputProgress, "0.2");
    scene.panel->OnBtnChangeProgress();
    EXPECT_FLOAT_EQ(scene.pull->speedProcessUp, 0.15f);
    EXPECT_FLOAT_EQ(scene.pull->progressUp, 0.15f);
}

TEST(ModifyFishingTest, StepButtonsAndTheStrategyClamp) {
    PanelScene scene;
    // The box has to be open before a button inside it can be clicked.
    scene.panel->OnBtnToggle();
    ASSERT_TRUE(scene.driver.ClickNamed("Canvas/UIModifyFishing/Box/Mass/BtnPlus"));
    // One step adds 0.1 to the scene's 0.6, and popup, body and text must all agree.
    EXPECT_NEAR(scene.pull->Mass(), 0.7f, 1e-4);
    EXPECT_NEAR(scene.pull->push->body()->mass(), 0.7f, 1e-4);
    EXPECT_EQ(scene.panel->inputMass->text(), "0.7");
    scene.panel->OnBtnAddBoxScreen(5000);
    // 150 + 5000 stops at the track height.
    EXPECT_EQ(scene.pull->BoxScreen(), int(FishingViews::kTrackHeight));
    scene.panel->OnBtnAddDifficult(-10);
    EXPECT_EQ(scene.pull->fishMove()->difficult, 20);

    // The type clamps at both ends and does not wrap: plus 9 stops at 4, then minus 9 stops at 0.
    scene.panel->OnBtnAddFishType(9);
    EXPECT_EQ(scene.pull->FishMove(), FishMoveType::Dart);
    EXPECT_EQ(scene.panel->inputFishType->text(), "4 ( Dart ) ");
    // FishMove() changes at once, but the running strategy object is checked only after a frame
    // has passed.
    scene.app.Frame();
    EXPECT_EQ(scene.pull->fishMove()->typeName(), "FishMoveDart");
    scene.panel->OnBtnAddFishType(-9);
    EXPECT_EQ(scene.pull->FishMove(), FishMoveType::Mixed);
    EXPECT_EQ(scene.panel->inputFishType->text(), "0 ( Mixed ) ");

    scene.panel->checkResult->setIsOn(false);
    EXPECT_FALSE(scene.pull->IsCheckResult());
    scene.panel->checkResult->setIsOn(true);
    EXPECT_TRUE(scene.pull->IsCheckResult());
}

TEST(ModifyFishingTest, ThePanelIsBuiltOnlyWithDevTools) {
    FishingScene scene(1, false);
    auto& canvas = *engine::ui::UiTestDriver::FindNamed("Canvas");
    auto& settings = engine::Settings::Global();
    // Set explicitly, so the result does not depend on what the settings held before.
    settings.Set("dev-tools", "false");
    EXPECT_EQ(FishingViews::BuildModifyPanelForDevTools(canvas), nullptr);
    settings.Set("dev-tools", "true");
    EXPECT_NE(FishingViews::BuildModifyPanelForDevTools(canvas), nullptr);
    // The settings are global, so the switch is turned off again for the tests that follow.
    settings.Set("dev-tools", "false");
}

}  // namespace
}  // namespace fishing_test
