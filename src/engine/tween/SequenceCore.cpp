/*
 * Builds a timeline of child tweens and callbacks, then plays it by position. Building keeps
 * items_ sorted by start and stretches duration; once the sequence has started or been killed,
 * changes are refused. In play, ApplyAt turns loop time into a timeline position and moves each
 * child there through Seek. lastTime_ and lastLoop_ remember the previous position, which decides
 * the direction, the callbacks passed and when to rewind.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine::detail {
namespace {
const std::string kCallback = "a sequence callback";
}

SequenceCore::SequenceCore() {
    settings.ease = Ease::Linear;
}

bool SequenceCore::CanChange(const char* what) const {
    if (started() || killed()) {
        Log::Warning(std::string("Sequence.") + what + " ignored: the sequence has started");
        return false;
    }
    return true;
}

void SequenceCore::Place(Item item) {
    // upper_bound puts an item after those with the same start, so callbacks at one time fire in
    // the order they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    // Taken before the item is moved from. A callback has no length and ends where it starts.
    double end = item.start + (item.tween ? item.tween->FullDuration() : 0.0);
    items_.insert(at, std::move(item));
    duration = static_cast<float>(std::max<double>(duration, end));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (!CanChange("Insert")) return false;
    if (!child || child.get() == this || child->killed()) {
        Log::Warning("Sequence.Insert ignored: the tween is gone");
        return false;
    }
    if (child->nested() || child->started()) {
        Log::Warning("Sequence.Insert ignored: the tween already runs on its own or in a sequence");
        return false;
    }
    // An endless child would give the sequence no finite end.
    if (child->settings.loops < 0) {
        Log::Warning("A tween looping forever inside a sequence plays one loop");
        child->settings.loops = 1;
    }
    child->owner_ = this;
    at = std::max(0.0, at);
    // InsertCallback leaves lastStart_ alone, so it still refers to a tween after callbacks are
    // added.
    lastStart_ = at;
    Place(Item{at, child, nullptr});
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("InsertCallback")) return false;
    Place(Item{std::max(0.0, at), nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval")) return false;
    // A pause is no item, just a longer duration.
    duration += static_cast<float>(std::max(0.0, seconds));
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("PrependInterval")) return false;
    seconds = std::max(0.0, seconds);
    // All starts move by the same amount, so the order holds: with 0.5 added, 0 and 0.8 become 0.5
    // and 1.3.
    for (auto& item : items_)
        item.start += seconds;
    lastStart_ += seconds;
    duration += static_cast<float>(seconds);
    return true;
}

void SequenceCore::Startup() {
    // Children may have been given more loops or delay after they joined.
    for (const auto& item : items_) {
        if (item.tween) {
            // Only ever lengthens the sequence, which keeps pauses at the end.
            duration = static_cast<float>(
                std::max<double>(duration, item.start + item.tween->FullDuration()));
        }
    }
}

void SequenceCore::Seek(Item& item, double localTime) {
    TweenCore& child = *item.tween;
    if (child.killed() || child.TargetGone()) return;
    // Local time still includes the child's delay: 1 second into an item with a delay of 0.5, the
    // child stands at 0.5.
    double after = localTime - child.settings.delay;
    if (after < 0) {
        // A child that has not started is left alone, while a started one is taken back to its
        // beginning.
        if (!child.started()) return;  // not reached yet
        after = 0;
    }
    after = std::min(after, child.Duration(true));
    if (after == item.shown) return;
    item.shown = after;
    // The timeline has already counted the delay, so the child's own is marked as served before it
    // moves.
    child.delayElapsed_ = child.settings.delay;
    child.MoveTo(after);
}

void SequenceCore::Rewind() {
    // Last to first: when several children change the same property, the earliest one's start
    // value is written last and stays.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->started()) Seek(*it, 0);
    }
    lastTime_ = 0;
}

void SequenceCore::ApplyAt(double loopTime, int loopIndex) {
    // An ease bends the whole timeline: progress 0.75 in a sequence of 2 seconds means position
    // 1.5.
    double time = settings.ease == Ease::Linear ? loopTime : EasedProgress(loopTime) * duration;
    bool fresh = false;
    if (loopIndex != lastLoop_) {
        bool yoyo = settings.loopType == LoopType::Yoyo;
        if (!yoyo && lastLoop_ >= 0) Rewind();
        // Yoyo loops with an even index run forwards, and a restarting loop is fresh each time. A
        // fresh loop also fires callbacks exactly at lastTime_, such as one at 0 that the strict
        // comparison would miss.
        fresh = !yoyo || loopIndex % 2 == 0;
        lastLoop_ = loopIndex;
    }
    if (time >= lastTime_) {
        // killed() is tested at every step because a callback may kill the sequence.
        for (size_t i = 0; i < items_.size() && !killed(); ++i) {
            Item& item = items_[i];
            if (item.tween) {
                Seek(item, time - item.start);
            } else if ((fresh ? item.start >= lastTime_ : item.start > lastTime_) &&
                       item.start <= time && item.callback) {
                Engine::SafeCall(item.callback, kCallback);
            }
        }
    } else {
        // Backwards, children are visited last to first as in Rewind, and callbacks do not fire.
        for (size_t i = items_.size(); i-- > 0 && !killed();) {
            if (items_[i].tween) Seek(items_[i], time - items_[i].start);
        }
    }
    lastTime_ = time;
}

}  // namespace engine::detail
