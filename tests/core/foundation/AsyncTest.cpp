/*
 * Drives a scheduler of delayed, repeated and conditional callbacks with a hand-stepped clock and
 * checks at which pass each one runs. The queue is gone through once per frame, so a callback runs
 * at the first frame at or after its due time, newest entry first. Record and Stamp make callbacks
 * that note a name or the real time, and the tests compare those lists. Time steps in the Stamp
 * tests are binary fractions such as 0.25, which add up exactly and allow equality on doubles.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/foundation/Async.h"
#include "core/foundation/FoundationTesting.h"
#include "core/foundation/VaskMainThread.h"
#include "engine/scene/GameObject.h"

namespace {

using zq::Async;

class AsyncTest : public EngineTest {
protected:
    AsyncTest() { te.Frame(); }  // clock at 0, the first frame done

    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    std::function<void()> Stamp() {
        return [this] { times.push_back(te.engine().realtimeNow()); };
    }
    Async& api() { return *Async::Api(); }

    std::vector<std::string> calls;
    std::vector<double> times;
};

TEST_F(AsyncTest, SchedulerLivesOnAHiddenPersistentObject) {
    Async* api = Async::Api();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->gameObject().name(), "~zqkern");
    EXPECT_TRUE(api->gameObject().scene()->isPersistent());
    EXPECT_EQ(Async::Api(), api);

    // A second scheduler component removes itself.
    auto& extra = engine::GameObject::Create("extra");
    extra.AddComponent<Async>();
    te.Frame();
    EXPECT_EQ(extra.GetComponent<Async>(), nullptr);
    EXPECT_EQ(Async::Api(), api);
}

TEST_F(AsyncTest, ZeroDelayRunsAtTheNextPassNotAtOnce) {
    auto handle = Async::Call(Record("run"), 0);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(calls.empty());
    te.Frame();
    EXPECT_EQ(calls.size(), 1u);
    te.Frames(3);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(api().QueuedCount(), 0);
}

TEST_F(AsyncTest, DelayCountsInRealTimeWhateverTheTimeScale) {
    engine::Time::setTimeScale(0);
    Async::Call(Stamp(), 1.0f);
    // Three frames reach 0.75, the fourth 1.0, although the scaled clock stands still.
    te.Frames(3, 0.25);
    EXPECT_TRUE(times.empty());
    te.Frame(0.25);
    EXPECT_EQ(times, std::vector<double>{1.0});
}

TEST_F(AsyncTest, SameIdReplacesTheQueuedCallback) {
    Async::Call(Record("first"), 0, "save");
    auto second = Async::Call(Record("second"), 0, "save");
    EXPECT_EQ(api().GetById("save"), second);
    te.Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(api().GetById("save"), nullptr);
}

TEST_F(AsyncTest, RepeatRunsCountPlusOneTimesThenLeaves) {
    Async::Call(Stamp(), 0)->Repeat(2, 0.5f);
    // The zero delay runs at the first frame, 0.25, then two repeats follow half a second apart.
    // Eight frames reach 2.0, where a fourth run at 1.75 would have shown.
    te.Frames(8, 0.25);
    EXPECT_EQ(times, (std::vector<double>{0.25, 0.75, 1.25}));
    EXPECT_EQ(api().QueuedCount(), 0);
}

TEST_F(AsyncTest, NegativeRepeatAndStoppedCallbacksLeaveUnrun) {
    // Due at 1.0, it is taken out of the queue without a run.
    Async::Call(Record("negative"), 1.0f)->Repeat(-1);
    auto stopped = Async::Call(Record("stopped"), 100.0f);
    stopped->Stop();
    EXPECT_FALSE(stopped->isAlive());
    te.Run(1.0, 0.25);
    EXPECT_EQ(api().QueuedCount(), 1);  // the stopped one waits for its due time
    te.Run(99.0, 0.25);
    EXPECT_EQ(api().QueuedCount(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AsyncTest, WaitRunsAtTheFirstPassItsConditionHolds) {
    bool ready = false;
    auto handle = Async::Wait([&] { return ready; }, Stamp(), 1.0f);
    te.Run(4.0, 0.5);
    EXPECT_TRUE(times.empty());
    EXPECT_TRUE(handle->isWaiting());
    // The delay was over at 1.0, but the condition holds only from here on, so the run comes with
    // the next frame at 4.5.
    ready = true;
    te.Frame(0.5);
    EXPECT_EQ(times, std::vector<double>{4.5});
    EXPECT_FALSE(handle->WaitFunc);
}

TEST_F(AsyncTest, DueCallbacksOfAFrameRunNewestFirst) {
    Async::Call(Record("1"), 0);
    Async::Call(Record("2"), 0.5f);
    Async::Call(Record("3"), 0);
    te.Frame(0.5);
    // Order follows the time of queuing, not the due time: "2" was due last but still runs between
    // the others.
    EXPECT_EQ(calls, (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(AsyncTest, SpeedUpCatchesUpOneRunPerFrame) {
    int plain = 0, fast = 0;
    Async::Call([&] { ++plain; }, 0)->Repeat(100, 0.375f);
    auto sped = Async::Call([&] { ++fast; }, 0);
    sped->Repeat(100, 0.375f).AllowSpeedUp(true);
    // Frames fall at 0.25 up to 1.75. Counted from the last run, plain runs at 0.25, 0.75, 1.25
    // and 1.75. Counted from the last due time, fast is due at 0, 0.375, 0.75, 1.125 and 1.5 and
    // so runs at 0.25, 0.5, 0.75, 1.25 and 1.5.
    te.Frames(7, 0.25);
    EXPECT_EQ(plain, 4);
    EXPECT_EQ(fast, 5);
}

TEST_F(AsyncTest, KillByIdAndByGroup) {
    Async::Call(Record("killed"), 1.0f, "k");
    Async::Call(Record("g1"), 1.0f)->SetGroup("fx");
    Async::Call(Record("g2"), 1.0f)->SetGroup("fx");
    Async::Call(Record("ungrouped"), 1.0f);
    Async::Kill("k");
    Async::Kill("nobody");
    Async::KillGroup("fx");
    EXPECT_EQ(api().QueuedCount(), 1);
    EXPECT_EQ(api().GetById("k"), nullptr);
    te.Run(1.0, 0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"ungrouped"});

    Async::Call(Record("again"), 1.0f);
    Async::KillGroup("");  // the callbacks without a group
    EXPECT_EQ(api().QueuedCount(), 0);
}

TEST_F(AsyncTest, EmptyIdsAreWarnedAbout) {
    Async::Kill("");
    EXPECT_EQ(api().GetById(""), nullptr);
    EXPECT_EQ(log.Count("Kill Error - id should not be null or empty"), 1);
    EXPECT_EQ(log.Count("GetById Error - id should not be null or empty"), 1);
}

TEST_F(AsyncTest, CallbacksMayChangeTheQueueDuringAPass) {
    Async::Call(Record("older, killed"), 0, "older");
    // Queued last, so it runs first and can remove the older one before its turn. What it adds
    // waits for the next pass even with a delay of 0.
    Async::Call(
        [&] {
            calls.push_back("newer");
            Async::Kill("older");
            Async::Call(Record("added"), 0);
        },
        0);
    te.Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"newer"});
    te.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"newer", "added"}));
}

TEST_F(AsyncTest, ThrowingCallbackIsLoggedAndThePassGoesOn) {
    Async::Call(Record("older"), 0);
    // Newer than "older" and so run before it: the throw happens while the other callback is still
    // to come.
    Async::Call([] { throw std::runtime_error("boom"); }, 0, "bad");
    te.Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"older"});
    EXPECT_EQ(log.Count("Exception in a scheduled callback 'bad': boom"), 1);
    Async::Call(Record("later"), 0);
    te.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"older", "later"}));
}

TEST_F(AsyncTest, RefreshCountsFromNowInsteadOfThePass) {
    Async::Api();
    te.Frame(1.0);                         // the pass ran at 1.0
    te.clock().Advance(0.5);               // half a second into the frame's work
    Async::Call(Record("plain"), 1.0f);    // due at 2.0
    // The pass time is still 1.0 while the real clock stands at 1.5; the last argument makes the
    // delay start from the real clock.
    Async::Call(Stamp(), 1.0f, "", true);  // due at 2.5
    te.Frame(0.5);                         // 2.0
    EXPECT_EQ(calls, std::vector<std::string>{"plain"});
    EXPECT_TRUE(times.empty());
    te.Frame(0.5);  // 2.5
    EXPECT_EQ(times, std::vector<double>{2.5});
}

TEST_F(AsyncTest, DestroyedSchedulerSchedulesNothing) {
    Async* api = Async::Api();
    engine::Destroy(&api->gameObject());
    te.Frame();
    EXPECT_TRUE(Async::isDestroyed());
    EXPECT_EQ(Async::Api(), nullptr);
    EXPECT_EQ(Async::Call(Record("never"), 0), nullptr);
    EXPECT_EQ(Async::Wait([] { return true; }, Record("never"), 0), nullptr);

    // Another engine starts with a scheduler of its own.
    engine::TestEngine other;
    // The destroyed state belongs to the earlier engine and does not block a new one.
    EXPECT_FALSE(Async::isDestroyed());
    EXPECT_NE(Async::Api(), nullptr);
}

TEST_F(AsyncTest, SetIdMovesTheMapEntry) {
    auto a = Async::Call(Record("a"), 1.0f, "one");
    a->SetId("two");
    EXPECT_EQ(api().GetById("one"), nullptr);
    EXPECT_EQ(api().GetById("two"), a);
    auto b = Async::Call(Record("b"), 1.0f);
    b->SetId("two");  // the earlier holder of "two" stays queued
    EXPECT_EQ(api().GetById("two"), b);
    te.Run(1.0, 0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(AsyncTest, IsMainThreadOnlyAndRefusesOtherThreads) {
    Async::Call(Record("queued"), 5.0f, "kept");
    const int queued = api().QueuedCount();
    Async::Handle fromCall, fromWait;
    Async* fromApi = nullptr;
    std::thread other([&] {
        fromApi = Async::Api();
        fromCall = Async::Call(Record("off-thread"), 0);
        fromWait = Async::Wait([] { return true; }, Record("off-thread"), 0);
        Async::Kill("kept");
        // Would remove "kept" if called on the main thread, since that callback has no group.
        Async::KillGroup("");
        // The way in from another thread: the action runs on the main thread.
        VaskMainThread::Do([this] { Async::Call(Record("handed over"), 0); });
    });
    // The join comes before the results are read, so the plain variables need no lock.
    other.join();
    EXPECT_EQ(fromApi, nullptr);
    EXPECT_EQ(fromCall, nullptr);
    EXPECT_EQ(fromWait, nullptr);
    EXPECT_EQ(api().QueuedCount(), queued) << "nothing added, nothing killed";
    EXPECT_NE(api().GetById("kept"), nullptr);
    // One message each for Api, Call, Wait, Kill and KillGroup.
    EXPECT_EQ(log.Count("called off the main thread"), 5);

    // Room for both steps: the main thread takes the handed action, then the zero delay callback
    // gets its pass. "kept" is not due for 5 seconds.
    te.Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"handed over"}));
}

}  // namespace
