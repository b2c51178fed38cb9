/*
 * Tests buttons, toggles, sliders and the UiEvent behind their callbacks, mostly by sending
 * pointer input through the scene's driver. Listeners record what they receive in local counters
 * or lists, which the tests compare with the widget's own state and, for button tints, with
 * pixels. Tints fade over several frames, so those checks run frames first, while values and
 * callbacks are read straight after the input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
namespace {

using testing::Near;
using testing::UiScene;

// Turns a canvas point, measured from the lower left, into a screen point measured from the top.
// The 320 is the height of the scenes here, so a scene of another height cannot use it. Screen(50,
// 50) gives (50, 270), the pixel the button tests read.
Vec2 Screen(float x, float yUp) {
    return {x, 320 - yUp};
}

// The image gives the button an area to hit and a graphic to tint; no test sets that graphic by
// hand.
Button& MakeButton(UiScene& s, const std::string& name, Rect r) {
    GameObject& o = s.Box(name, r);
    o.AddComponent<Image>();
    return o.AddComponent<Button>();
}

TEST(WidgetsTest, ButtonTintsWhilePressedAndClicksOnRelease) {
    UiScene s;
    Button& button = MakeButton(s, "Button", {20, 20, 100, 60});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    s.Frame();
    EXPECT_EQ(s.Pixel(50, 270), (Rgba8{255, 255, 255, 255}));

    s.driver.Press(Screen(50, 50));
    s.driver.Frames(10);  // the tint fades over 0.1 s
    EXPECT_TRUE(button.IsPressed());
    // The image is white, so the pixel shows the tint itself.
    EXPECT_TRUE(Near(s.Pixel(50, 270), {200, 200, 200, 255})) << int(s.Pixel(50, 270).r);
    s.Save("button_pressed");
    EXPECT_EQ(clicks, 0);

    s.driver.Release(Screen(50, 50));
    s.driver.Frames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Selected);
    EXPECT_TRUE(Near(s.Pixel(50, 270), {245, 245, 245, 255}));

    s.driver.Click(Screen(200, 300));  // elsewhere: deselects
    s.driver.Frames(10);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(s.Pixel(50, 270), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(button.image()->color(), Color::White()) << "the tint leaves the colour alone";
}

TEST(WidgetsTest, NotInteractableButtonsDoNotClick) {
    UiScene s;
    Button& button = MakeButton(s, "Button", {20, 20, 100, 60});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    s.Frame();

    button.setInteractable(false);
    s.driver.Click(Screen(50, 50));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);

    // The button's own switch goes back on first, so that only the group can refuse the next
    // click.
    button.setInteractable(true);
    auto& group = s.canvas->AddComponent<CanvasGroup>();
    group.setInteractable(false);
    s.driver.Click(Screen(50, 50));
    EXPECT_EQ(clicks, 0) << "a canvas group above says no";
    s.driver.Frames(10);
    // The disabled tint: grey at half alpha over black.
    EXPECT_TRUE(Near(s.Pixel(50, 270), {100, 100, 100, 255}, 4)) << int(s.Pixel(50, 270).r);

    group.setInteractable(true);
    s.driver.Click(Screen(50, 50));
    EXPECT_EQ(clicks, 1);
}

TEST(WidgetsTest, ToggleGroupKeepsOneOn) {
    UiScene s(240, 320, false);
    GameObject& groupObject = CreateUiObject("Tabs", s.canvas);
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject& o = s.Box("Tab" + std::to_string(i), {10.f + 70 * i, 10, 60, 40});
        o.AddComponent<Image>();
        GameObject& check = s.Box("Check", {10, 10, 20, 20}, &o);
        auto& checkImage = check.AddComponent<Image>();
        // Keeps the checkmark out of hit testing. Tab1 starts at x 80 and its check at x 90, just
        // where the test clicks, so the click has to reach the tab's own image.
        checkImage.raycastTarget = false;
        auto& t = o.AddComponent<Toggle>();
        // No fade, so the checkmark's alpha can be compared with 0 and 1 right after a click.
        t.toggleTransition = ToggleTransition::None;
        t.setGraphic(&checkImage);
        // The starting state is set before the listener is added, so the list of changes holds
        // only what the clicks cause.
        t.SetIsOnWithoutNotify(i == 0);
        t.setGroup(&group);
        // The index is copied because the loop variable changes and then goes away, while the list
        // is shared by all three listeners.
        t.onValueChanged.AddListener(
            [&, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    s.Frame();
    EXPECT_TRUE(toggles[0]->isOn());

    s.driver.Click(Screen(90, 30));  // Tab1
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // The order counts: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group.GetFirstActiveToggle(), toggles[1]);
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->tint().a, 0) << "checkmark hidden when off";
    EXPECT_FLOAT_EQ(toggles[1]->graphic()->tint().a, 1);

    changes.clear();
    s.driver.Click(Screen(90, 30));  // the one that is on
    EXPECT_TRUE(toggles[1]->isOn()) << "no switching off";
    EXPECT_TRUE(changes.empty());

    group.setAllowSwitchOff(true);
    s.driver.Click(Screen(90, 30));
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"1-"}));

    changes.clear();
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST(WidgetsTest, SliderFollowsTheDragInWholeNumbers) {
    struct Case {
        const char* name;
        SliderDirection direction;
        Vec2 press, drag;  // canvas points over the 200x20 (or 20x200) track
        float pressed, dragged;
    };
    // Worked for the horizontal track, which runs from x 20 to 220: x 96 is 76 of 200 units, or
    // 3.8 of 10, and rounds to 4. From right to left the same point is 10 - 3.8 = 6.2 and rounds
    // to 6, and pressing the left end gives the maximum.
    const Case cases[] = {
        {"left to right", SliderDirection::LeftToRight, {20, 150}, {96, 150}, 0, 4},
        {"right to left", SliderDirection::RightToLeft, {20, 150}, {96, 150}, 10, 6},
        {"bottom to top", SliderDirection::BottomToTop, {120, 60}, {120, 176}, 0, 6},
    };
    for (const auto& c : cases) {
        UiScene s(240, 320, false);
        bool vertical = c.direction == SliderDirection::BottomToTop;
        // Both tracks are 200 long, so the check of the handle at the end works for either
        // direction.
        Rect track = vertical ? Rect{110, 50, 20, 200} : Rect{20, 140, 200, 20};
        GameObject& o = s.Box("Slider", track);
        o.AddComponent<Image>();
        GameObject& area = CreateUiObject("HandleArea", &o);
        Rt(area).StretchToParent();
        GameObject& handle = CreateUiObject("Handle", &area);
        Rt(handle).setSizeDelta({20, 20});
        handle.AddComponent<Image>();
        auto& slider = o.AddComponent<Slider>();
        slider.setDirection(c.direction);
        slider.setMaxValue(10);
        slider.setWholeNumbers(true);
        slider.setHandleRect(&Rt(handle));
        std::vector<float> values;
        slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
        s.Frame();

        s.driver.Press(Screen(c.press.x, c.press.y));
        EXPECT_FLOAT_EQ(slider.value(), c.pressed) << c.name;
        s.driver.dragSteps = 4;
        s.driver.Drag(Screen(c.press.x, c.press.y), Screen(c.drag.x, c.drag.y));
        EXPECT_FLOAT_EQ(slider.value(), c.dragged) << c.name;
        // The list also holds values reported during the drag, so rounding only the final value
        // would not be enough.
        for (float v : values)
            EXPECT_EQ(v, std::round(v)) << c.name;
        // The handle sits at the value along the track.
        Vec2 centre = Rt(handle).position().xy();
        float along = vertical ? centre.y - track.y : centre.x - track.x;
        // The distance is measured from the left or bottom end, so right to left has to be
        // mirrored: value 6 of 10 gives 1 - 0.6 = 0.4, which puts the handle 80 units from the
        // left.
        float n = c.direction == SliderDirection::RightToLeft ? 1 - slider.normalizedValue()
                                                              : slider.normalizedValue();
        EXPECT_NEAR(along, n * 200, 0.01) << c.name;
    }
}

TEST(WidgetsTest, UiEventListenersByTokenAndDuringInvoke) {
    TestEngine test;
    UiEvent<int> event;
    std::vector<std::string> calls;
    // Declared before the first listener so that it can capture it; the real token is filled in
    // below, before the event is invoked.
    UiEvent<int>::Token second = 0;
    event.AddListener([&](int v) {
        calls.push_back("a" + std::to_string(v));
        event.RemoveListener(second);  // skipped this time already
        event.AddListener([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.AddListener([](int) { throw std::runtime_error("listener failed"); });
    event.AddListener([&](int v) { calls.push_back("c" + std::to_string(v)); });

    LogCapture capture;
    // The first listener removes the second, which is then skipped in this same round, and adds
    // one that has to wait for the next. The third throws, which is logged and does not keep the
    // fourth from running.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
    EXPECT_TRUE(capture.Contains("listener failed"));
    // Five were added and one removed: the first, the throwing one, the last and the late one
    // remain.
    EXPECT_EQ(event.listenerCount(), 4);

    calls.clear();
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(event.RemoveListener(second));
}

TEST(WidgetsTest, AnInstantiatedButtonStartsWithoutListeners) {
    UiScene s(240, 320, false);
    Button& original = MakeButton(s, "Original", {20, 20, 80, 40});
    int originalClicks = 0;
    original.onClick.AddListener([&] { ++originalClicks; });
    GameObject& copy = Instantiate(original.gameObject(), s.canvas);
    // The original covers x 20 to 100 and the copy now 120 to 200, so the click at x 140 can reach
    // only the copy.
    Rt(copy).setAnchoredPosition({120, 20});
    Button* copied = copy.GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.listenerCount(), 0);
    int copyClicks = 0;
    copied->onClick.AddListener([&] { ++copyClicks; });
    s.Frame();
    s.driver.Click(Screen(140, 40));
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(originalClicks, 0);
    EXPECT_EQ(copied->targetGraphic(), copy.GetComponent<Image>()) << "refs point into the copy";
}

}  // namespace
}  // namespace engine::ui
