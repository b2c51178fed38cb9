/*
 * Tests coroutines that the engine resumes at set points of its frame loop: next frame, after game
 * or real time, when a condition holds, or at the end of a frame. A routine runs at once up to its
 * first wait, and from then on moves only while the test advances frames. It is tied to the
 * component that started it, or to the engine if it has no owner. Shared counters and a trace show
 * when bodies run and when their frames are destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the engine: routines still running at the end touch them while it shuts down.
    int ticks = 0, destroyed = 0;
    TestEngine test;
    // Must follow the engine member, since members are built in order and the object needs a
    // running engine.
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> trace;
};

Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("begin");
    co_await NextFrame();
    trace.push_back("frame " + std::to_string(Time::frameCount()));
    co_await WaitSeconds(0.5);
    trace.push_back("half second");
    co_await EndOfFrame();
    trace.push_back("end of frame");
}

TEST_F(RoutineTest, RunsAtOnceThenResumesAtEachWait) {
    test.Frame();
    host.StartRoutine(Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    test.Frame();
    // One frame ran before the start and one after it, so the first wait ends in frame 2.
    EXPECT_EQ(trace.back(), "frame 2");
    test.Run(0.45);
    // The wait began in frame 2; 0.45 s is short of its 0.5 s, and the further 0.1 s passes it.
    EXPECT_EQ(trace.size(), 2u);
    test.Run(0.1);
    EXPECT_EQ(trace.back(), "end of frame");  // resumed after Update, then at the end of that frame
    EXPECT_EQ(test.engine().routines().RunningCount(), 0);
}

// The counter is held by reference and written after the wait, so it must outlive the routine.
Routine Wait(double seconds, bool realtime, int& done) {
    if (realtime) {
        co_await WaitSecondsRealtime(seconds);
    } else {
        co_await WaitSeconds(seconds);
    }
    ++done;
}

TEST_F(RoutineTest, RealTimeWaitsIgnoreTimeScaleZero) {
    int game = 0, real = 0;
    test.Frame();
    host.StartRoutine(Wait(1.0, false, game));
    host.StartRoutine(Wait(1.0, true, real));
    // With game time standing still, 1.1 s completes the real-time wait alone. At scale 2 the next
    // 0.6 s count as 1.2 s of game time, enough for the other one.
    Time::setTimeScale(0);
    test.Run(1.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::setTimeScale(2);
    test.Run(0.6);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, WaitUntilIsCheckedFromTheNextFrame) {
    bool ready = true;
    int done = 0;
    // The lambda needs a name: its coroutine reaches the captures through the closure object,
    // which must still exist when the routine resumes.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return ready; });
        ++done;
    };
    host.StartRoutine(routine());
    // The condition is already true, yet the wait does not finish inside StartRoutine.
    EXPECT_EQ(done, 0);
    test.Frame();
    EXPECT_EQ(done, 1);
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child waits");
    co_await NextFrame();
    trace.push_back("child done");
}

Routine Parent(std::vector<std::string>& trace) {
    co_await Child(trace);
    trace.push_back("parent goes on");
}

// The child starts as soon as it is awaited, and the parent resumes in the same frame in which the
// child ends, so one frame is enough for the whole trace.
TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    host.StartRoutine(Parent(trace));
    test.Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"child waits", "child done", "parent goes on"}));
}

// Its destructor runs when the coroutine frame holding it is destroyed, which makes the end of an
// endless routine countable.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Routine Forever(int& ticks, int& destroyed) {
    Guard guard{&destroyed};
    while (true) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopsWithItsOwnerAndOnDeactivation) {
    auto& a = GameObject::Create("a").AddComponent<Host>();
    auto& b = GameObject::Create("b").AddComponent<Host>();
    a.StartRoutine(Forever(ticks, destroyed));
    b.StartRoutine(Forever(ticks, destroyed));
    test.Frames(2);
    EXPECT_EQ(ticks, 2 + 2 * 2);  // 1 each at start, then 1 each per frame

    b.gameObject().SetActive(false);
    EXPECT_EQ(destroyed, 1);  // the coroutine frame (and its locals) went at once
    Destroy(&a.gameObject());
    // Destroy is deferred, so the routine of a goes with this frame, while that of b went inside
    // SetActive.
    test.Frame();
    EXPECT_EQ(destroyed, 2);
    int before = ticks;
    b.gameObject().SetActive(true);  // reactivation does not restart routines
    test.Frames(3);
    EXPECT_EQ(ticks, before);
}

TEST_F(RoutineTest, StopOneByHandleAndInactiveObjectsCannotStart) {
    RoutineHandle handle = host.StartRoutine(Forever(ticks, destroyed));
    EXPECT_TRUE(test.engine().routines().IsRunning(handle));
    host.StopRoutine(handle);
    EXPECT_FALSE(test.engine().routines().IsRunning(handle));
    EXPECT_EQ(destroyed, 1);

    LogCapture log;
    host.gameObject().SetActive(false);
    // A refused start returns an empty handle and logs the reason.
    EXPECT_FALSE(host.StartRoutine(Forever(ticks, destroyed)));
    EXPECT_TRUE(log.Contains("the object is inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    host.StartRoutine(failing());
    host.StartRoutine(Forever(ticks, destroyed));
    test.Frames(3);
    EXPECT_EQ(log.Count("Exception in routine of 'host': broken"), 1);
    // One tick at the start and one in each of three frames: the other routine on the same host
    // was not disturbed.
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, FixedStepRunsOnAnAccumulator) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override {
            ++fixed;
            // Inside a fixed step the delta is the step itself, not the 0.03 s of the surrounding
            // frame.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    auto& counter = GameObject::Create("c").AddComponent<Counter>();
    test.Frame();
    // Unused time carries over: the first 0.03 s gives one step and leaves 0.01, the second makes
    // 0.04 and gives two. Five such pairs give 15.
    test.Frames(10, 0.03);  // 0.3 s of frames at a 0.02 s step: 15 steps
    EXPECT_EQ(counter.fixed, 15);
    EXPECT_NEAR(test.engine().time().smoothDeltaTime, 0.03, 0.005);
}

TEST_F(RoutineTest, TaskStartedWithoutOwnerLivesWithTheEngine) {
    int done = 0;
    StartTask(Wait(0.1, true, done));
    test.Frame();
    test.Run(0.2);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace engine
