/*
 * Starts a test engine, feeds it scripted fingers and appends the events a MobileInputHandler
 * raises to vectors that tests read afterwards. InputScene comes first, because its constructor
 * sets the screen size and the pointer-over-UI test; a recogniser is then created and handed to
 * GestureTrace before any frame runs. Screen, Helper and UiSystem::Current() are shared by the
 * whole process, so two scenes must not be alive together: the first one destroyed would take the
 * pointer test from the other.
 */
#pragma once
// A headless scene for the adventure's input: a test engine on a 540 x 960 screen, the
// pointer-over-UI test the app installs, scripted fingers, and a gesture recogniser whose
// events are written down as a trace.
#include <memory>
#include <string>
#include <vector>

#include "core/foundation/TesselHelper.h"
#include "engine/core/TestEngine.h"
#include "engine/input/Screen.h"
#include "engine/input/TouchTestDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "gathering/input/MobileInputHandler.h"

namespace Dravik::Tessel::input_test {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct InputScene {
    InputScene() : touch(test) {
        engine::Screen::SetSize(kWidth, kHeight);
        test.engine();
        Helper::SetPointerOverUiTest([](int pointerId) {
            return engine::ui::EventSystem::Current().IsPointerOverUI(pointerId);
        });
    }
    // Helper outlives the scene, so the test is withdrawn here. A destructor's body runs before
    // the members go, so the lambda is gone before the engine is.
    ~InputScene() { Helper::SetPointerOverUiTest(nullptr); }

    // Must stay above touch, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    engine::TestEngine test;
    engine::TouchTestDriver touch;
};

// A UI panel of `size` pixels at the screen's lower-left corner, a raycast target.
inline engine::GameObject& LowerLeftPanel(engine::Vec2 size) {
    auto& ui = engine::ui::UiSystem::Current();
    ui.SetScreenSize(engine::Vec2{float(kWidth), float(kHeight)});
    auto& canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& panel = engine::GameObject::Create<engine::ui::RectTransform>("Panel", &canvas);
    auto* rt = engine::ui::RectTransform::Of(panel);
    // Anchors and pivot at {0, 0} pin the lower-left corner. A size of {200, 200} covers x 0 to
    // 200 and, in the fingers' top-left coordinates, y 760 to 960.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->setPivot({0, 0});
    rt->setSizeDelta(size);
    panel.AddComponent<engine::ui::Image>();
    return panel;
}

// Writes the recogniser's events as short words; a run of the same word is written once.
struct GestureTrace {
    // The listeners capture `this` and are not removed, so the trace must keep its address while
    // the recogniser can raise events.
    explicit GestureTrace(MobileInputHandler& input) {
        input.OnFingerDown.AddListener([this](engine::Vec3) { Add("fingerDown"); });
        input.OnFingerUp.AddListener([this] { Add("fingerUp"); });
        input.OnInputClick.AddListener([this](engine::Vec3 p, bool dbl, bool longTap) {
            clicks.push_back(p);
            Add(std::string("click") + (dbl ? " double" : "") + (longTap ? " long" : ""));
        });
        input.OnLongTapProgress.AddListener([this](float p) {
            progress.push_back(p);
            Add("progress");
        });
        input.OnDragStart.AddListener([this](engine::Vec3 p, bool longTap) {
            dragStarts.push_back(p);
            Add(longTap ? "dragStart long" : "dragStart");
        });
        input.OnDragUpdate.AddListener(
            [this](engine::Vec3 start, engine::Vec3 current, engine::Vec3 correction) {
                dragUpdates.push_back({start, current, correction});
                Add("dragUpdate");
            });
        input.OnDragStop.AddListener([this](engine::Vec3 p, engine::Vec3 momentum) {
            dragStops.push_back({p, momentum});
            Add("dragStop");
        });
        input.OnPinchStart.AddListener([this](engine::Vec3, float) { Add("pinchStart"); });
        // Counted only; the word comes from the extended event below.
        input.OnPinchUpdate.AddListener([this](engine::Vec3, float, float) { ++pinchUpdates; });
        input.OnPinchUpdateExtended.AddListener([this](CamDragData data) {
            pinches.push_back(data);
            Add("pinchUpdate");
        });
        input.OnPinchStop.AddListener([this] { Add("pinchStop"); });
    }

    // Compares with the last word alone: fingerDown, progress, progress, click gives three words.
    // The payload vectors still keep each event.
    void Add(const std::string& word) {
        if (words.empty() || words.back() != word) words.push_back(word);
    }

    // For a drag stop, a is the position and b the momentum.
    struct Pair {
        engine::Vec3 a, b;
    };
    struct Triple {
        engine::Vec3 start, current, correction;
    };
    std::vector<std::string> words;
    std::vector<engine::Vec3> clicks, dragStarts;
    std::vector<float> progress;
    std::vector<Triple> dragUpdates;
    std::vector<Pair> dragStops;
    std::vector<CamDragData> pinches;
    int pinchUpdates = 0;
};

}  // namespace Dravik::Tessel::input_test
