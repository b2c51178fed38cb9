/*
 * Plays finger scripts against a live MobileInputHandler and checks the order of its events and
 * the values they carry. A test builds a GestureScene, Play applies each step's finger actions and
 * advances the frames, and the trace is read once Play returns. A scene keeps its clock, fingers
 * and trace between Play calls, so a test can check halfway and go on, with words adding up.
 * Scripts usually open with an idle second, because a click in the first half second would count
 * as double.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GestureTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Dravik::Tessel::input_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using Words = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

// What the fingers do at the start of a step (points top-left, like the platform's), then how
// long the step lasts (at least one frame).
struct FingerAction {
    enum Kind { Down, Move, Up } kind;
    int64_t finger;
    Vec2 point;
};
struct Step {
    std::vector<FingerAction> actions;
    double seconds;
};

struct GestureScene : InputScene {
    GestureScene() {
        // The InputScene base is already built here, so the engine runs before the component is
        // created. The trace subscribes before the first frame and so misses no event.
        input = &engine::GameObject::Create("Input").AddComponent<MobileInputHandler>();
        trace = std::make_unique<GestureTrace>(*input);
    }
    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // All actions of a step are applied before one shared frame. Two Downs in a step
            // therefore arrive as two fingers at once, which the recogniser treats differently
            // from one finger joined by another.
            for (const FingerAction& a : step.actions) {
                if (a.kind == FingerAction::Down) touch.Down(a.finger, a.point);
                if (a.kind == FingerAction::Move) touch.Move(a.finger, a.point);
                if (a.kind == FingerAction::Up) touch.Up(a.finger, a.point);
            }
            // This frame takes in the actions even when the step is no longer than kFrame. The
            // rest follows in equal frames: a step of 0.1 s is this one and 0.083 s more.
            test.Frame(kFrame);
            if (step.seconds > kFrame) test.Run(step.seconds - kFrame, kFrame);
        }
    }
    MobileInputHandler* input = nullptr;
    std::unique_ptr<GestureTrace> trace;
};

FingerAction Down(int64_t f, Vec2 p) {
    return {FingerAction::Down, f, p};
}
FingerAction Move(int64_t f, Vec2 p) {
    return {FingerAction::Move, f, p};
}
FingerAction Up(int64_t f, Vec2 p) {
    return {FingerAction::Up, f, p};
}

struct TraceCase {
    const char* name;
    std::vector<Step> steps;
    Words expected;
};

const Vec2 kA{100, 500}, kB{300, 500};

// The cases sit on both sides of the limits. Presses of 0.3 s and 0.8 s enclose the long-tap time
// of 0.7 s; moves of 20 and 30 pixels enclose the drag distance of 540 / 20 = 27. In the double
// click the lifts are 0.2 s apart, under 0.5 s. Two fingers landing together give neither
// fingerDown nor fingerUp, while a finger that was down alone first gives both around the pinch.
const std::vector<TraceCase> kTraces = {
    {"a short press is a tap",
     {{{}, 1.0}, {{Down(1, kA)}, 0.3}, {{Up(1, kA)}, 0.1}},
     {"fingerDown", "progress", "click", "fingerUp"}},
    {"held past the long-tap time it drags instead",
     {{{}, 1.0}, {{Down(1, kA)}, 0.8}, {{Up(1, kA)}, 0.1}},
     {"fingerDown", "progress", "dragStart long", "dragUpdate", "dragStop", "fingerUp"}},
    {"a second click within 0.5 s is a double click",
     {{{}, 1.0},
      {{Down(1, kA)}, 0.1},
      {{Up(1, kA)}, 0.1},
      {{Down(1, kA)}, 0.1},
      {{Up(1, kA)}, 0.1}},
     {"fingerDown", "progress", "click", "fingerUp", "fingerDown", "progress", "click double",
      "fingerUp"}},
    {"a click in the first half second counts as double",
     {{{Down(1, kA)}, 0.1}, {{Up(1, kA)}, 0.1}},
     {"fingerDown", "progress", "click double", "fingerUp"}},
    {"travel of a twentieth of the screen starts a drag",
     {{{}, 1.0}, {{Down(1, kA)}, 0.1}, {{Move(1, {130, 500})}, 0.2}, {{Up(1, {130, 500})}, 0.1}},
     {"fingerDown", "progress", "dragStart", "dragUpdate", "dragStop", "fingerUp"}},
    {"less travel is still a tap",
     {{{}, 1.0}, {{Down(1, kA)}, 0.1}, {{Move(1, {120, 500})}, 0.2}, {{Up(1, {120, 500})}, 0.1}},
     {"fingerDown", "progress", "click", "fingerUp"}},
    {"two fingers pinch; the one left drags; no click",
     {{{}, 1.0},
      {{Down(1, kA), Down(2, kB)}, 0.2},
      {{Move(2, {400, 500})}, 0.2},
      {{Up(2, {400, 500})}, 0.2},
      {{Up(1, kA)}, 0.1}},
     {"pinchStart", "pinchUpdate", "pinchStop", "dragStart", "dragUpdate", "dragStop"}},
    {"a second finger turns a press into a pinch",
     {{{}, 1.0}, {{Down(1, kA)}, 0.2}, {{Down(2, kB)}, 0.2}, {{Up(1, kA), Up(2, kB)}, 0.1}},
     {"fingerDown", "progress", "pinchStart", "pinchUpdate", "pinchStop", "fingerUp"}},
};

TEST(MobileInputHandler, GestureTraces) {
    for (const TraceCase& c : kTraces) {
        // A new scene for each case, or the words and the time of the last click would carry over
        // into the next.
        GestureScene scene;
        scene.Play(c.steps);
        EXPECT_EQ(scene.trace->words, c.expected) << c.name;
    }
}

TEST(MobileInputHandler, TapReportsWhereTheFingerWasAndHowLong) {
    GestureScene scene;
    scene.Play({{{}, 1.0}, {{Down(1, kA)}, 0.3}, {{Up(1, kA)}, 0.1}});
    ASSERT_EQ(scene.trace->clicks.size(), 1u);
    // The finger's y of 500 counts from the top; events count from the bottom, 960 - 500 = 460.
    EXPECT_EQ(scene.trace->clicks[0], (Vec3{100, 460, 0})) << "bottom-left origin";
    ASSERT_FALSE(scene.trace->progress.empty());
    // Progress is the held share of the long-tap time, 0.3 / 0.7 = 0.43. One frame is worth 0.024
    // of it, so the tolerance allows about one frame.
    EXPECT_NEAR(scene.trace->progress.back(), 0.3f / 0.7f, 0.03f);
}

TEST(MobileInputHandler, TheDragHandsOverEarlierTravelWithinATenthOfASecond) {
    GestureScene scene;
    // Slow travel: 10, 20 and then 30 pixels from the press; the drag starts at the third frame,
    // at the position of the frame before (20 pixels on).
    scene.Play({{{}, 1.0},
                {{Down(1, kA)}, 0.1},
                {{Move(1, {110, 500})}, kFrame},
                {{Move(1, {120, 500})}, kFrame},
                {{Move(1, {130, 500})}, 0.2}});
    ASSERT_EQ(scene.trace->dragStarts.size(), 1u);
    EXPECT_EQ(scene.trace->dragStarts[0], (Vec3{120, 460, 0}));
    const auto& updates = scene.trace->dragUpdates;
    // Guards the indexing below. The last step lasts 12 frames, so there is room for updates after
    // index 6.
    ASSERT_GE(updates.size(), 8u);
    // The press was at 100 and the drag starts at 120, so 20 pixels are owed. They are handed over
    // evenly across 0.1 s: the first update, one frame in, carries 20 / 6 = 3.33.
    EXPECT_NEAR(updates[0].correction.x, 20 * (10 * kFrame), 0.05f) << "a sixth after one frame";
    for (size_t i = 1; i < updates.size(); ++i)
        EXPECT_GE(updates[i].correction.x, updates[i - 1].correction.x - 1e-4f);
    // Update i comes i + 1 frames into the drag, so index 5 falls right on 0.1 s. Index 6 is a
    // frame later, where rounding can no longer leave the correction short.
    EXPECT_NEAR(updates[6].correction.x, 20, 1e-3f) << "all of it after 0.1 s";
    EXPECT_NEAR(updates.back().correction.x, 20, 1e-3f) << "and never more";
    EXPECT_EQ(updates.back().start, (Vec3{120, 460, 0}));
    EXPECT_EQ(updates.back().current, (Vec3{130, 460, 0}));
}

TEST(MobileInputHandler, MomentumIsTheMeanOfTheLastFiveMovements) {
    GestureScene scene;
    // The first move jumps 60 pixels, well past the 27 that start a drag. Were it still among the
    // last five movements, the mean would be (60 + 4 x 10) / 5 = 20; the moves of 10 that follow
    // push it out and leave 10.
    std::vector<Step> steps = {{{}, 1.0}, {{Down(1, kA)}, kFrame}, {{Move(1, {160, 500})}, kFrame}};
    // Then 10 pixels a frame to the right for a while, lifting on the last move.
    for (int i = 1; i <= 8; ++i)
        steps.push_back({{Move(1, {160.f + 10 * float(i), 500})}, kFrame});
    // The loop ends at 240, so lifting at 250 keeps the pace of 10 pixels a frame.
    steps.push_back({{Up(1, {250, 500})}, 0.1});
    scene.Play(steps);
    ASSERT_EQ(scene.trace->dragStops.size(), 1u);
    EXPECT_EQ(scene.trace->dragStops[0].b, (Vec3{10, 0, 0}));
    EXPECT_EQ(scene.trace->dragStops[0].a, (Vec3{250, 460, 0}));
    EXPECT_TRUE(scene.input->DragFinalMomentumVector().empty()) << "samples go with the stop";
}

TEST(MobileInputHandler, PinchUpdatesCarryDistanceAngleAndMovement) {
    GestureScene scene;
    scene.Play({{{}, 1.0},
                {{Down(1, {170, 480}), Down(2, {370, 480})}, kFrame},
                {{Move(2, {370, 280})}, kFrame}});
    // Two frames ran with both fingers down, but the first only starts the pinch.
    ASSERT_EQ(scene.trace->pinches.size(), 1u);
    // Refers into the trace's vector. The Play calls further down append to it and may move its
    // elements, so d must not be read after them; those checks call back() afresh.
    const CamDragData& d = scene.trace->pinches[0];
    EXPECT_NEAR(d.pinchStartDistance, 200.f / 540, 1e-5f);
    // Distances are scaled per axis, x by the width and y by the height: 0.370 and 0.208 here,
    // 0.425 together.
    const float dx = 200.f / 540, dy = 200.f / 960;
    EXPECT_NEAR(d.pinchDistance, std::sqrt(dx * dx + dy * dy), 1e-5f);
    // The angle is taken in pixels, where the finger vector went from (200, 0) to (200, 200). In
    // the scaled units above it would be about 29 degrees.
    EXPECT_NEAR(d.pinchAngleDelta, 45, 1e-3f) << "the finger vector turned counter-clockwise";
    EXPECT_NEAR(d.pinchTotalFingerMovement, 200.f / 960, 1e-5f);
    EXPECT_EQ(d.pinchTiltDelta, 0) << "one finger moved: no tilt";
    // Midway between (170, 480) and (370, 680), both counted from the bottom.
    EXPECT_EQ(d.pinchCenter, (Vec3{270, 580, 0}));

    // Both fingers up together, the finger vector at 45 degrees (horizontal share 0.71): a
    // tilt of their mean movement in screen heights.
    scene.Play({{{Move(1, {170, 432}), Move(2, {370, 232})}, kFrame}});
    // Finger 1 went from 480 to 432 and finger 2 from 280 to 232, 48 pixels each, so the mean is
    // 48 / 960 = 0.05.
    EXPECT_NEAR(scene.trace->pinches.back().pinchTiltDelta, 48.f / 960, 1e-5f);
    // One up and one down: no tilt.
    scene.Play({{{Move(1, {170, 480}), Move(2, {370, 184})}, kFrame}});
    EXPECT_EQ(scene.trace->pinches.back().pinchTiltDelta, 0);
}

TEST(MobileInputHandler, AThirdFingerFreezesThePinch) {
    GestureScene scene;
    scene.Play({{{}, 1.0}, {{Down(1, kA), Down(2, kB)}, 0.1}});
    // The words hold a run of pinchUpdate once and cannot show a pause; only this count can.
    const int before = scene.trace->pinchUpdates;
    EXPECT_GT(before, 0);
    scene.Play({{{Down(3, {200, 200})}, 0.2}});
    EXPECT_EQ(scene.trace->pinchUpdates, before) << "no update with three fingers";
    EXPECT_EQ(scene.trace->words.back(), "pinchUpdate") << "and no stop";
    scene.Play({{{Up(3, {200, 200})}, 0.1}});
    EXPECT_GT(scene.trace->pinchUpdates, before) << "two again: it goes on";
}

// A UI element wired to the recogniser's event trigger: input that begins on it stays ignored
// when the finger moves on over the world.
class LockTrigger : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    explicit LockTrigger(MobileInputHandler& input) : input_(input) {}
    // Reached by a press that hits the object's own Image, so the lock depends on where a finger
    // lands and not on where it goes.
    void OnPointerDown(engine::ui::PointerEventData& data) override {
        input_->OnEventTriggerPointerDown(data);
    }

private:
    engine::Ref<MobileInputHandler> input_;
};

TEST(MobileInputHandler, InputBegunOnALockedAreaWaitsForAllFingersToLift) {
    GestureScene scene;
    // Finger 1 lands at (100, 900), inside the panel, and moves off to (300, 300). Finger 2 starts
    // and ends beside the panel, yet stays ignored too, because finger 1 is still down.
    LowerLeftPanel({200, 200}).AddComponent<LockTrigger>(*scene.input);
    scene.Play({{{}, 1.0},
                {{Down(1, {100, 900})}, 0.1},
                {{Move(1, {300, 300})}, 0.5},
                {{Down(2, kB)}, 0.2},
                {{Up(2, kB)}, 0.1},
                {{Up(1, {300, 300})}, 0.1}});
    EXPECT_TRUE(scene.trace->words.empty()) << "no drag, pinch or click";
    EXPECT_FALSE(scene.input->IsInputOnLockedArea()) << "free again once every finger lifted";
    scene.Play({{{Down(1, kA)}, 0.1}, {{Up(1, kA)}, 0.1}});
    // A plain click, although finger 1 lifted only 0.2 s before this lift: ignored input leaves no
    // click behind for a double one.
    EXPECT_EQ(scene.trace->words, (Words{"fingerDown", "progress", "click", "fingerUp"}));
}

TEST(MobileInputHandler, FramesWithThePointerOverTheUiAreSkippedWhole) {
    GestureScene scene;
    LowerLeftPanel({200, 200});

    scene.Play({{{}, 1.0}, {{Down(1, {100, 900})}, 0.3}});
    // The script's finger 1 is pointer 0 to the event system.
    EXPECT_TRUE(engine::ui::EventSystem::Current().IsPointerOverUI(0));
    EXPECT_TRUE(Helper::IsPointerOverGameObject());
    scene.Play({{{Up(1, {100, 900})}, 0.1}});
    EXPECT_TRUE(scene.trace->words.empty()) << "a tap on the panel is the UI's, lift included";
    scene.Play({{{Down(1, kA)}, 0.3}, {{Up(1, kA)}, 0.1}});
    // This lift comes 0.4 s after the one on the panel and still gives a single click, so the
    // skipped tap was not remembered.
    EXPECT_EQ(scene.trace->words, (Words{"fingerDown", "progress", "click", "fingerUp"}));
}

}  // namespace
}  // namespace Dravik::Tessel::input_test
