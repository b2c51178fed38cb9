/*
 * Starts routines, notes what each one waits for and resumes it from the matching frame pass.
 * Resume publishes the runner and the entry through currentRunner and current_; the co_await
 * inside calls SuspendCurrentRoutine, and RecordWait stores the wait in that entry for a later
 * ResumeWhere. Stopping just marks an entry cancelled. Collect frees marked frames once depth_ is
 * back to zero, so entries_ does not shrink under a pass that is walking it.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Set while Resume runs a routine, so that an awaitable, which holds no pointer to a runner, can
// find the one to report to.
thread_local RoutineRunner* currentRunner = nullptr;

std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

namespace detail {
void SuspendCurrentRoutine(std::coroutine_handle<> resumePoint, WaitKind kind, double seconds,
                           std::function<bool()> condition) {
    if (!currentRunner) {
        Log::Error("A routine waited outside the engine's routine runner; it will never resume");
        return;
    }
    currentRunner->RecordWait(resumePoint, kind, seconds, std::move(condition));
}
}  // namespace detail

RoutineRunner::~RoutineRunner() {
    for (auto& entry : entries_) {
        // Routines awaited as temporaries live inside the awaiting frame, so destroying the root
        // frees them too.
        if (entry->root) entry->root.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    // Ids start at 1, which leaves 0 for the empty handle returned above.
    entry->id = nextId_++;
    entry->root = routine.release();
    entry->resumePoint = entry->root;
    entry->owner = owner;
    if (owner) {
        // The raw pointer is kept for comparing, the Ref tells whether the owner still exists, and
        // the copied name lets errors be logged without touching the owner.
        entry->ownerRef = Ref<Component>(owner);
        entry->ownerName = owner->gameObject().name();
    }
    // The entry sits behind a unique_ptr, so this reference survives entries_ growing when the
    // routine starts others.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // Taken before the first run, because Collect below frees the entry of a routine that ends
    // without waiting.
    RoutineHandle handle{e.id};
    ++depth_;
    Resume(e);
    --depth_;
    if (depth_ == 0) Collect();
    return handle;
}

// Runs one stretch of a routine, up to its next wait or its end. The resume point may belong to a
// nested routine, while root tells whether the whole chain is done.
void RoutineRunner::Resume(Entry& entry) {
    // Cleared before resuming because RecordWait fills these fields during the call. A wait still
    // at None afterwards means the routine suspended without recording one.
    auto point = std::exchange(entry.resumePoint, {});
    entry.wait = WaitKind::None;
    entry.condition = nullptr;
    // Saved and restored because a routine may start another, which nests a second Resume inside
    // this one.
    Entry* previousEntry = std::exchange(current_, &entry);
    RoutineRunner* previousRunner = std::exchange(currentRunner, this);
    entry.running = true;
    point.resume();
    entry.running = false;
    currentRunner = previousRunner;
    current_ = previousEntry;

    // The final suspend keeps a finished frame in place, so its promise can still be read for the
    // exception.
    if (entry.root.done()) {
        if (auto error = entry.root.promise().exception) {
            Log::Error("Exception in routine of '" + entry.ownerName +
                       "': " + DescribeException(error));
        }
        entry.cancelled = true;
    } else if (entry.wait == WaitKind::None && !entry.cancelled) {
        Log::Error("A routine of '" + entry.ownerName +
                   "' suspended on something that is not an engine wait; it was stopped");
        entry.cancelled = true;
    }
}

void RoutineRunner::RecordWait(std::coroutine_handle<> resumePoint, WaitKind kind, double seconds,
                               std::function<bool()> condition) {
    if (!current_) return;
    current_->resumePoint = resumePoint;
    current_->wait = kind;
    current_->condition = std::move(condition);
    current_->suspendedFrame = time_.frameCount;
    // At time 10 with seconds 0.5, until is 10.5, and the first update pass of a later frame at or
    // past 10.5 resumes the routine.
    if (kind == WaitKind::Seconds) current_->until = time_.time + seconds;
    if (kind == WaitKind::SecondsRealtime) current_->until = time_.realtimeSinceStartup + seconds;
    // The phase stamp tells end-of-frame and fixed waits apart from the pass they were made in.
    current_->until = kind == WaitKind::EndOfFrame || kind == WaitKind::FixedUpdate
                          ? static_cast<double>(phaseStamp_)
                          : current_->until;
}

template <class Ready>
void RoutineRunner::ResumeWhere(const Ready& ready) {
    ++phaseStamp_;
    ++depth_;
    // Routines started during the pass land past count and are left for later passes.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.cancelled || entry.running || entry.wait == WaitKind::None) continue;
        // A null owner is an app task and has no Ref to expire.
        if (entry.owner && !entry.ownerRef) {
            entry.cancelled = true;
            continue;
        }
        if (ready(entry)) Resume(entry);
    }
    --depth_;
    if (depth_ == 0) Collect();
}

void RoutineRunner::ResumeAfterFixedUpdate() {
    // ResumeWhere raises phaseStamp_ to this same value. With phaseStamp_ at 7 the stamp is 8:
    // earlier waits hold 7 or less and resume, while a routine that waits again during the pass
    // records 8, fails 8 < 8 and stays for a later one.
    const double stamp = static_cast<double>(phaseStamp_ + 1);
    ResumeWhere(
        [stamp](const Entry& e) { return e.wait == WaitKind::FixedUpdate && e.until < stamp; });
}

void RoutineRunner::ResumeAfterUpdate() {
    const int64_t frame = time_.frameCount;
    const double now = time_.time;
    const double real = time_.realtimeSinceStartup;
    ResumeWhere([&](const Entry& e) {
        // Even WaitSeconds(0), or a condition that already holds, therefore waits for a later
        // frame.
        if (e.suspendedFrame >= frame) return false;
        switch (e.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return now >= e.until;
            case WaitKind::SecondsRealtime:
                return real >= e.until;
            case WaitKind::Condition:
                try {
                    return !e.condition || e.condition();
                } catch (const std::exception& error) {
                    Log::Error("Exception in a wait condition of a routine of '" + e.ownerName +
                               "': " + error.what());
                    // Counts as met, so the routine goes on instead of the same error being logged
                    // every frame.
                    return true;
                }
            default:
                return false;
        }
    });
}

void RoutineRunner::ResumeAtEndOfFrame() {
    const double stamp = static_cast<double>(phaseStamp_ + 1);
    ResumeWhere(
        [stamp](const Entry& e) { return e.wait == WaitKind::EndOfFrame && e.until < stamp; });
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id != handle.id || entry->cancelled) continue;
        entry->cancelled = true;
        // Collect erases from entries_, so the loop must return right after it. Inside a pass or a
        // Start, the outermost call collects instead.
        if (!entry->running && depth_ == 0) Collect();
        return;
    }
}

void RoutineRunner::StopAllOwnedBy(const Component* owner) {
    if (!owner) return;
    bool any = false;
    for (auto& entry : entries_) {
        if (entry->owner == owner && !entry->cancelled) {
            entry->cancelled = true;
            any = true;
        }
    }
    if (any && depth_ == 0) Collect();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->cancelled; });
}

int RoutineRunner::RunningCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return !e->cancelled; }));
}

void RoutineRunner::Collect() {
    // Destroying a frame can run destructors that stop other routines: collect in rounds.
    std::vector<std::unique_ptr<Entry>> dead;
    auto split = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) {
        return !(e->cancelled && !e->running);
    });
    // Moved out first, so destructors that start routines can change entries_ without disturbing
    // the loop below.
    std::move(split, entries_.end(), std::back_inserter(dead));
    entries_.erase(split, entries_.end());
    // While depth_ is raised, a Stop made by a destructor only sets the flag; the entry it marks
    // waits for a later Collect.
    ++depth_;
    for (auto& entry : dead) {
        if (entry->root) entry->root.destroy();
        entry->root = {};
    }
    --depth_;
}

}  // namespace engine
