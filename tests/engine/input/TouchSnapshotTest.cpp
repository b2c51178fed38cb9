/*
 * Drives fingers through a test driver, and in the last test through SDL's own event queue, and
 * checks the touches and pointers left after each frame. It covers how ids are given out and
 * reused, when a pointer leaves the list, and that one touch isn't counted a second time as a
 * mouse.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/input/InputService.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlEventPump.h"
#include "engine/input/TouchTestDriver.h"

namespace engine {
namespace {

class TouchSnapshot : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }
    TestEngine test;
    InputService& input = test.engine().service<InputService>();
    // Works on the engine above, so it must stay declared after `test`.
    TouchTestDriver touch{test};
};

TEST_F(TouchSnapshot, SeveralFingersKeepTheirIdsAndPlatformOrder) {
    touch.Down(70, {100, 900});
    touch.Down(90, {400, 860});
    touch.Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_TRUE(input.touchesFromScreen());
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 60})) << "bottom-left origin";
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{400, 100}));
    EXPECT_EQ(input.mousePosition(), (Vec2{100, 60})) << "the pointer is the first touch";

    touch.Up(70, {100, 900});
    touch.Move(90, {420, 860});
    touch.Frame();
    // The first frame still lists the lifted finger as ended; this one drops it.
    touch.Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1) << "the remaining finger keeps its id";
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{420, 100}));

    touch.Down(50, {10, 10});
    touch.Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0) << "a new finger takes the free id, after the others";
}

TEST_F(TouchSnapshot, ALiftedFingerLeavesNoHoveringMouse) {
    touch.Down(5, {100, 100});
    touch.Frame();
    EXPECT_EQ(input.pointers().size(), 1u);
    EXPECT_EQ(input.pointers()[0].id, 0);
    touch.Up(5, {100, 100});
    touch.Frame();
    touch.Frame();
    // A mouse left at the finger's last position would make the UI show something as hovered
    // there.
    EXPECT_TRUE(input.pointers().empty());
    input.Queue(InputEvent::Mouse(InputEvent::Kind::MouseMove, {30, 30}));
    touch.Frame();
    ASSERT_EQ(input.pointers().size(), 1u);
    EXPECT_EQ(input.pointers()[0].id, -1) << "the real mouse is a pointer again";
}

TEST_F(TouchSnapshot, ThePumpDropsMouseEventsMadeUpFromTouches) {
    // SDL's event queue must be running before anything is pushed. The inner block destroys the
    // pump before the subsystem is shut down.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        // Without a window finger positions are fractions: the mapping scales them to pixels.
        SdlEventPump pump(test.engine(), nullptr, [](Vec2 p) {
            return Vec2{p.x * 540, p.y * 960};
        });
        SDL_Event finger{};
        finger.type = SDL_FINGERDOWN;
        // Doesn't fit in 32 bits, yet must still map to the small id 0.
        finger.tfinger.fingerId = 123456789012345;
        finger.tfinger.x = 0.5f;
        finger.tfinger.y = 0.25f;
        SDL_PushEvent(&finger);
        // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. Both fakes have the
        // position (0, 0), so if the pump let them through, the pointer would jump to the corner.
        SDL_Event fake{};
        fake.type = SDL_MOUSEBUTTONDOWN;
        fake.button.which = SDL_TOUCH_MOUSEID;
        fake.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&fake);
        SDL_Event fakeMove{};
        fakeMove.type = SDL_MOUSEMOTION;
        fakeMove.motion.which = SDL_TOUCH_MOUSEID;
        SDL_PushEvent(&fakeMove);
        test.Frame();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).fingerId, 0);
        // x is 0.5 * 540 = 270. y is 0.25 * 960 = 240 from the top, so 960 - 240 = 720 from the
        // bottom.
        EXPECT_EQ(input.GetTouch(0).position, (Vec2{270, 720}));
        EXPECT_EQ(input.mousePosition(), (Vec2{270, 720})) << "the made-up motion moved nothing";
        ASSERT_EQ(input.pointers().size(), 1u);
        EXPECT_EQ(input.pointers()[0].id, 0) << "one pointer: the finger, no mouse";
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
