/*
 * Queues raw input events, runs engine frames and checks what the static Input calls report after
 * each one. Queued events take effect in a later frame, while button edges and typed text last for
 * a single frame. Game code sees positions from the bottom left of the screen, but `pointers()`
 * keeps the top-left origin of the events.
 */
#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/input/InputService.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class InputTest : public ::testing::Test {
protected:
    // The flip to a bottom-left origin needs the height: y = 900 becomes 960 - 900 = 60.
    void SetUp() override { Screen::SetSize(540, 960); }
    TestEngine test;
    // Initialised from `test`, so it must stay declared after it.
    InputService& input = test.engine().service<InputService>();
};

TEST_F(InputTest, MouseActsAsFingerZeroWithGameCoordinates) {
    input.Queue(InputEvent::Mouse(Kind::MouseDown, {100, 900}));
    test.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 60}));  // origin bottom left
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(input.pointers().at(0).position, (Vec2{100, 900}));  // the UI keeps top-left

    input.Queue(InputEvent::Mouse(Kind::MouseMove, {110, 880}));
    test.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The change is measured after the flip: y goes from 60 to 80, so moving up is positive.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 20}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    input.Queue(InputEvent::Mouse(Kind::MouseUp, {110, 880}));
    test.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame so that game code can see it, and is gone in the
    // next.
    test.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AQuickTapIsSpreadOverTwoFrames) {
    input.Queue(InputEvent::Mouse(Kind::MouseDown, {5, 5}));
    // Both events are queued before the frame, but the release is held back. Handled together, the
    // press and release would fall into one frame.
    input.Queue(InputEvent::Mouse(Kind::MouseUp, {5, 5}));
    test.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    test.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, RealFingersGetSmallIdsAndTheMouseFollowsTheFirst) {
    input.Queue(InputEvent::Finger(Kind::TouchDown, 9001, {10, 10}));
    input.Queue(InputEvent::Finger(Kind::TouchDown, 42, {200, 300}));
    test.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(input.touchesFromScreen());
    // Platform ids such as 9001 are replaced by small numbers in order of arrival.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(input.pointers().size(), 2u);

    input.Queue(InputEvent::Finger(Kind::TouchUp, 9001, {12, 10}));
    input.Queue(InputEvent::Finger(Kind::TouchMove, 42, {210, 300}));
    test.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    test.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The second finger moves to index 0 but keeps id 1, so code that follows a finger must go by
    // its id and not by its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    input.Queue(InputEvent::Finger(Kind::TouchDown, 7, {0, 0}));
    test.Frame();
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is reused
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
    input.Queue(InputEvent::Key(Kind::KeyDown, KeyCode::DownArrow));
    input.Queue(InputEvent::TextInput("Bản"));
    test.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::DownArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::DownArrow));
    EXPECT_EQ(Input::inputString(), "Bản");
    // No new event arrives: the key counts as held until its KeyUp, while the down edge and the
    // text are cleared.
    test.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::DownArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::DownArrow));
    EXPECT_EQ(Input::inputString(), "");
    input.Queue(InputEvent::Key(Kind::KeyUp, KeyCode::DownArrow));
    test.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::DownArrow));
}

}  // namespace
}  // namespace engine
