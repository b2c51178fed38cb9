#pragma once
// The scheduler: runs callbacks later, once after a delay, repeatedly at an interval, or when a
// condition first holds. Its clock is the engine's real time since start-up, so the game's time
// scale never delays it. It lives on a hidden object "~zqkern", made on first use and kept across
// scene loads, whose per-frame pass first drains the main-thread queue (VaskMainThread) and then
// examines the queued callbacks, newest first:
//   not due yet: skipped; stopped or finished (repeatCount < 0): removed unrun; waiting on its
//   condition: skipped; else run: the condition is cleared, repeatCount drops by one and the next
//   due time is (speedUp ? time : realTime) + repeatDelay.
// So a callback runs at most once per frame, callbacks due in the same frame run newest first,
// and one with delay 0 runs at the next pass, never at once. A callback that throws is logged and
// the pass goes on. Callbacks may schedule, stop or kill callbacks: new ones are first examined by
// the next pass, killed ones do not run. A callback with an id replaces the queued one of that id.
//
// Main thread only, and without a lock: the queue, the id map and the scheduler object are the
// engine's, which no lock could make safe from another thread. A call from another thread is
// refused with an error line and schedules nothing; other threads hand their work over with
// VaskMainThread::Do, whose queue is the one locked structure.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zq {

class Async final : public engine::Component {
public:
    // The handle of one scheduled callback; the calls that change it chain.
    class AsyncCallback : public std::enable_shared_from_this<AsyncCallback> {
    public:
        bool isDie = false;              // set by Stop
        std::any data;                   // the caller's; never read here
        std::function<void()> callback;  // may be empty: a run only moves the counters
        std::function<bool()> WaitFunc;  // holds the callback back while it returns false
        std::string id;                  // change it with SetId, which keeps the id map right
        std::string group;
        int repeatCount = 0;    // runs left after the next one
        float repeatDelay = 0;  // seconds between runs
        double time = 0;        // due time, on the scheduler's real-time clock
        bool speedUp = false;   // a late repeat catches up one run per frame

        // Re-keys the id map: the old id's entry goes, the new one points here. An earlier
        // callback that held newId stays queued.
        AsyncCallback& SetId(std::string newId);
        AsyncCallback& SetGroup(std::string newGroup);
        // add: due `delay` seconds after the scheduler's realTime; else moved `delay` later.
        AsyncCallback& Delay(float delay, bool add);
        // Runs count + 1 times in all; a negative count makes it leave the queue unrun.
        AsyncCallback& Repeat(int count, std::optional<float> interval = std::nullopt);
        // Removed, unrun, at the first pass that finds it due.
        AsyncCallback& Stop();
        void AllowSpeedUp(bool value) { speedUp = value; }

        bool isAlive() const { return !isDie && repeatCount >= 0; }
        // A condition is set and returns false now (the test calls it).
        bool isWaiting() const { return WaitFunc && !WaitFunc(); }

    private:
        friend class Async;
        bool queued_ = false;
    };
    using Handle = std::shared_ptr<AsyncCallback>;

    // The scheduler, made on first use; null while no engine plays, once it was destroyed, and
    // off the main thread.
    static Async* Api();

    // Runs `action` once, `delay` real seconds after the last refresh of the clock (the start of
    // this frame's pass), or after now when refreshRealtime. Null when there is no scheduler.
    static Handle Call(std::function<void()> action, float delay = 0, std::string id = {},
                       bool refreshRealtime = false);
    // Like Call, but the action waits, once due, until `wait` returns true.
    static Handle Wait(std::function<bool()> wait, std::function<void()> action, float delay = 0,
                       std::string id = {});
    // Removes the callback of that id at once. Nothing to remove when no scheduler exists.
    static void Kill(const std::string& id);
    // Removes at once every callback of the group ("" is the callbacks without a group).
    static void KillGroup(const std::string& group);

    Handle GetById(const std::string& id) const;

    // Shared state of the current engine's scheduler.
    static bool isPlaying();
    static bool isDestroyed();
    static double realTime();
    static double gameTime();
    // The callback the running pass is examining; null between passes.
    static AsyncCallback* current();

    // Queued callbacks (tests, tools).
    int QueuedCount() const { return static_cast<int>(_queue.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Loop();
    void Pass();
    void Examine(const Handle& entry);
    void Schedule(const Handle& entry);
    void Unqueue(AsyncCallback& entry);
    void ForgetId(AsyncCallback& entry);
    static void Refresh();

    std::vector<Handle> _queue;
    std::map<std::string, Handle> _idMap;
    engine::RoutineHandle loop_;
};

}  // namespace zq
