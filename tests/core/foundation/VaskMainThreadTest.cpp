/*
 * Work handed over from other threads must run on the main thread during a frame, in order and
 * without loss. Posting only queues an action; the tests then step a frame by hand to drain the
 * queue and look at what ran. Worker threads are joined before that frame, so there is no race
 * over what has been queued.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/foundation/Async.h"
#include "core/foundation/FoundationTesting.h"
#include "core/foundation/VaskMainThread.h"

namespace {

class MainThreadQueueTest : public EngineTest {
protected:
    MainThreadQueueTest() {
        te.Frame();
        zq::Async::Api();
    }
    std::vector<std::string> calls;
};

TEST_F(MainThreadQueueTest, ActionFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    // Scheduled first, with no delay, yet expected to run second: the frame drains posted actions
    // before scheduled calls.
    zq::Async::Call([&] { calls.push_back("scheduled"); }, 0);
    std::thread worker([&] {
        VaskMainThread::Do([&] {
            ranOn = std::this_thread::get_id();
            calls.push_back("posted");
        });
    });
    worker.join();
    EXPECT_TRUE(calls.empty());

    te.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"posted", "scheduled"}));
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadQueueTest, ManyThreadsLoseNothing) {
    int ran = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            // The plain int needs no lock, because the workers only queue the increments and the
            // main thread runs them during the frame: 4 * 250 = 1000.
            for (int i = 0; i < 250; ++i)
                VaskMainThread::Do([&] { ++ran; });
        });
    }
    for (auto& worker : workers)
        worker.join();
    te.Frame();
    EXPECT_EQ(ran, 1000);
}

TEST_F(MainThreadQueueTest, FailuresAreWarningsAndActionsAddedDuringADrainWait) {
    // The throwing and the empty action come first on purpose, to show that neither stops the ones
    // queued behind them.
    VaskMainThread::Do([] { throw std::runtime_error("bad action"); });
    VaskMainThread::Do(nullptr);
    VaskMainThread::Do([&] {
        calls.push_back("first");
        // An action that posts another must not lengthen the current drain, or one that keeps
        // posting itself would never let the frame end.
        VaskMainThread::Do([&] { calls.push_back("queued while draining"); });
    });
    te.Frame(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    ASSERT_EQ(log.Count("Execute error: bad action"), 1);
    for (const auto& line : log.Lines()) {
        if (line.text.find("Execute error") != std::string::npos) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
        }
    }
    EXPECT_FLOAT_EQ(VaskMainThread::realTime(), 0.5f);

    te.Frame(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "queued while draining"}));
}

}  // namespace
