/*
 * Collects callbacks in one mutex-guarded queue and runs them in batches when MTProcess is called.
 * The same shared object holds the two clock readings that time() and realTime() return.
 */
#include "core/foundation/VaskMainThread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace {

struct MainThreadQueue {
    std::mutex lock;
    std::deque<std::function<void()>> _threadQueue;
    float time = 0;
    float realTime = 0;
};

MainThreadQueue& Shared() {
    static MainThreadQueue queue;
    return queue;
}

}  // namespace

void VaskMainThread::Do(std::function<void()> action) {
    auto& shared = Shared();
    std::lock_guard guard(shared.lock);
    shared._threadQueue.push_back(std::move(action));
}

void VaskMainThread::MTProcess() {
    auto& shared = Shared();
    // The clocks are refreshed before the empty-queue return, so they move on in drains without
    // work; with no engine they keep their last values.
    if (auto* running = engine::Engine::TryCurrent()) {
        shared.time = static_cast<float>(running->time().time);
        shared.realTime = static_cast<float>(running->realtimeNow());
    }
    std::deque<std::function<void()>> work;
    {
        std::lock_guard guard(shared.lock);
        if (shared._threadQueue.empty()) return;
        // The whole batch is taken under the lock and run after its release. An action can
        // therefore call Do() without deadlocking on the mutex, and what it adds goes into the
        // next batch.
        work.swap(shared._threadQueue);
    }
    for (auto& action : work) {
        // Calling an empty std::function would throw, so such entries are skipped.
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("Execute error: ") + error.what());
        } catch (...) {
            engine::Log::Warning("Execute error: unknown exception");
        }
    }
}

float VaskMainThread::time() {
    return Shared().time;
}

float VaskMainThread::realTime() {
    return Shared().realTime;
}
