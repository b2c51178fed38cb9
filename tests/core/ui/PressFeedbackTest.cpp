// The springy press of the app's buttons and switches, pressed through the drawn screen.
#include "core/effects/ButtonAnimation.h"
#include "core/effects/ToggleAnimation.h"
#include "core/ui/AppUiTesting.h"
#include "core/ui/views/UiParts.h"

namespace {

using engine::Vec2;

float ScaleOf(engine::GameObject& object) {
    return object.transform().localScale().x;
}

// An app with one drawn button, ready to be pressed; despite the name, nothing is pressed until a
// test does so.
struct Pressed {
    apptest::AppUi app{true};
    engine::ui::Button* button = nullptr;
    Vec2 centre;

    Pressed() {
        auto& canvas = app.MakeCanvas();
        button = &AppViews::MakeButton(canvas, "BtnPlay", 290, 800, 500, 140,
                                       AppViews::ButtonStyle::Green, "Play");
        app.Frame();
        // Taken once at full size, after a frame. Tests press here and also use it to check that
        // the button shrinks in place.
        centre = *engine::ui::UiTestDriver::ScreenCentre(button->gameObject());
    }
    engine::GameObject& object() { return button->gameObject(); }
};

TEST(ButtonAnimation, ShrinksWhilePressedAndSpringsBackOnRelease) {
    Pressed p;
    ASSERT_NE(p.object().GetComponent<ButtonAnimation>(), nullptr) << "the maker adds it";
    p.app.driver.Press(p.centre);
    p.app.Run(0.1);
    // Just a loose bound this early: the spring is still moving, and the resting scale is checked
    // once it has settled.
    EXPECT_LT(ScaleOf(p.object()), 0.99f) << "shrinking at once";
    p.app.Run(1.5);
    // 1.6 s after the press the spring has settled at 95% of full size, within a thousandth.
    EXPECT_NEAR(ScaleOf(p.object()), 0.95f, 1e-3);
    Vec2 pressedCentre = *engine::ui::UiTestDriver::ScreenCentre(p.object());
    EXPECT_NEAR(pressedCentre.x, p.centre.x, 0.5f) << "shrinks about its centre";
    EXPECT_NEAR(pressedCentre.y, p.centre.y, 0.5f);
    p.app.Save("button_pressed");
    p.app.driver.Release(p.centre);
    p.app.Run(1.6);
    EXPECT_NEAR(ScaleOf(p.object()), 1.f, 1e-3);
}

TEST(ButtonAnimation, FollowsRealTimeWhileTheGameIsStopped) {
    Pressed p;
    // Unlike the popups and the toast, which stop with the game clock, the press must still
    // animate.
    engine::Time::setTimeScale(0);
    p.app.driver.Press(p.centre);
    p.app.Run(1.6);
    EXPECT_NEAR(ScaleOf(p.object()), 0.95f, 1e-3);
}

TEST(ButtonAnimation, ANotInteractableButtonDoesNotShrinkAndItsReleaseDoesNothing) {
    Pressed p;
    p.button->setInteractable(false);
    p.app.driver.Press(p.centre);
    p.app.Run(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(p.object()), 1.f);
    // The press was never taken, so the release that follows has nothing to undo.
    EXPECT_FALSE(p.object().GetComponent<ButtonAnimation>()->isClicked);
    p.app.driver.Release(p.centre);
    p.app.Run(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(p.object()), 1.f);
}

TEST(ButtonAnimation, DraggingTheFingerOffReturnsToFullSize) {
    Pressed p;
    // The last argument leaves the finger down, so the return to full size comes from leaving the
    // button and not from a release, which is sent after the checks.
    p.app.driver.Drag(p.centre, {p.centre.x, p.centre.y + 300}, false);
    p.app.Run(1.6);
    EXPECT_NEAR(ScaleOf(p.object()), 1.f, 1e-3);
    EXPECT_FALSE(p.object().GetComponent<ButtonAnimation>()->isClicked);
    p.app.driver.Release({p.centre.x, p.centre.y + 300});
}

TEST(ButtonAnimation, DisablingMidPressLeavesFullSize) {
    Pressed p;
    p.app.driver.Press(p.centre);
    p.app.Run(0.4);
    p.object().SetActive(false);
    // Checked without running a frame: the scale is put back within SetActive itself.
    EXPECT_FLOAT_EQ(ScaleOf(p.object()), 1.f);
    // Longer than the spring takes, so a tween left running would show up as a changed scale.
    p.app.Run(1.5);
    EXPECT_FLOAT_EQ(ScaleOf(p.object()), 1.f) << "no tween carries on";
}

TEST(ToggleAnimation, TheSwitchGivesTheSamePress) {
    // Drawing stays off here: presses find their target without a picture.
    apptest::AppUi app;
    auto& canvas = app.MakeCanvas();
    auto& toggle = AppViews::MakeSwitch(canvas, "Sound", 400, 600);
    app.Frame();
    ASSERT_NE(toggle.GetComponent<ToggleAnimation>(), nullptr);
    Vec2 centre = *engine::ui::UiTestDriver::ScreenCentre(toggle.gameObject());
    app.driver.Press(centre);
    app.Run(1.6);
    // The same resting scale as a pressed button.
    EXPECT_NEAR(toggle.transform().localScale().x, 0.95f, 1e-3);
    app.driver.Release(centre);
    app.Run(1.6);
    EXPECT_NEAR(toggle.transform().localScale().x, 1.f, 1e-3);
}

}  // namespace
