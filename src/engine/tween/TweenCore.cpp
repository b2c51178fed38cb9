/*
 * Runs a tween's clock: delay, loops, yoyo direction and callbacks, while subclasses supply
 * Startup and ApplyAt to touch the real value. Advance receives the elapsed time and handles
 * frames inside a loop itself; starting, loop ends and finishing go through MoveTo, which Goto and
 * Complete also use. Show turns a loop index and position into the time given to ApplyAt.
 * Callbacks may kill the tween, so MoveTo checks killed_ again before firing further ones. A tween
 * with an owner_ ignores Advance, Goto and Restart, and is not killed automatically.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {
namespace {

// Built once: SafeCall takes the description by reference, and a frame must not allocate.
const std::string kOnStart = "a tween's OnStart";
const std::string kOnUpdate = "a tween's OnUpdate";
const std::string kOnStepComplete = "a tween's OnStepComplete";
const std::string kOnComplete = "a tween's OnComplete";
const std::string kOnKill = "a tween's OnKill";

// SetLoops stores no 0, but Set copies settings unchecked, so 0 is read as one loop here. Negative
// means forever.
int LoopCount(const TweenSettings& settings) {
    return settings.loops == 0 ? 1 : settings.loops;
}

}  // namespace

// A finished tween reports a full loop here, even where position_ is 0 because the duration is.
double TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops) return elapsed_;
    return complete_ ? duration : position_;
}

double TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) return duration;
    int loops = LoopCount(settings);
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

// For a component its game object is remembered too, so destroying or searching by either one
// finds the tween.
void TweenCore::SetTarget(const Object& object) {
    target_ = RefBase(&object);
    auto* component = dynamic_cast<const Component*>(&object);
    targetObject_ = RefBase(component ? &component->gameObject() : nullptr);
    hasTarget_ = true;
}

bool TweenCore::TargetGone() const {
    if (!hasTarget_) return false;
    const Object* object = target_.object();
    if (!object || object->isDestroying()) return true;
    const Object* owner = targetObject_.object();
    // The owner can already be marked for destruction while the component itself is not.
    return owner && owner->isDestroying();
}

bool TweenCore::HasTarget(const Object& object) const {
    if (!hasTarget_) return false;
    const Object* own = target_.object();
    if (!own) return false;
    if (own == &object) return true;
    // A game object stands for the tweens of its components too (its transform, its images...).
    return targetObject_.object() == &object;
}

// A zero-length tween counts as at its end, which also avoids dividing by zero.
float TweenCore::EasedProgress(double loopTime) const {
    if (duration <= 0) return 1;
    return EaseValue(settings.ease, static_cast<float>(loopTime / duration),
                     settings.overshootOrAmplitude, settings.period);
}

void TweenCore::Fire(const std::function<void()>& callback, const std::string& what) {
    if (callback) Engine::SafeCall(callback, what);
}

// The flag is set before Startup and the callback, so a callback that moves this tween cannot
// start it a second time.
void TweenCore::EnsureStarted() {
    if (startedUp_) return;
    startedUp_ = true;
    Startup();
    Fire(onStart, kOnStart);
}

void TweenCore::Advance(double dt) {
    if (killed_ || complete_ || !playing_ || owner_) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    if (delayElapsed_ < settings.delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < settings.delay) return;
        // Time beyond the delay is carried into the first loop: with a delay of 0.5, 0.4 already
        // waited and a dt of 0.2, the tween moves by 0.1.
        dt = delayElapsed_ - settings.delay;
        delayElapsed_ = settings.delay;
    }
    // Most frames stay inside the current loop: no loop arithmetic, no end to handle.
    double next = position_ + dt;
    if (startedUp_ && next < duration) {
        elapsed_ += dt;
        position_ = next;
        Show(completedLoops_, next);
        if (!killed_) Fire(onUpdate, kOnUpdate);
        return;
    }
    MoveTo(elapsed_ + dt);
}

// Odd loops of a yoyo run backward: with duration 2, position 0.5 of loop 1 is applied as time
// 1.5.
void TweenCore::Show(int loopIndex, double position) {
    bool backward = settings.loopType == LoopType::Yoyo && loopIndex % 2 != 0;
    ApplyAt(backward ? duration - position : position, loopIndex);
}

// Moves to `to` seconds of play across all loops. With duration 2 and 3 loops, 5 gives two loops
// done and position 1, while 6 or more finishes with position 2.
void TweenCore::MoveTo(double to) {
    EnsureStarted();
    if (killed_) return;
    const int loops = LoopCount(settings);
    const bool forever = loops < 0;
    const int oldLoops = completedLoops_;
    const bool wasComplete = complete_;

    bool finished;
    int loopsDone;
    double position;
    if (duration <= 0) {
        // An empty loop ends as soon as it is reached; looping forever, one loop per move.
        finished = !forever;
        loopsDone = forever ? oldLoops + 1 : loops;
        position = 0;
        to = 0;
    } else {
        double total = forever ? std::numeric_limits<double>::infinity()
                               : static_cast<double>(duration) * loops;
        to = std::max(0.0, to);
        finished = to >= total;
        if (finished) {
            to = total;
            loopsDone = loops;
            position = duration;
        } else {
            double whole = std::floor(to / duration);
            loopsDone = static_cast<int>(std::min(whole, 2.0e9));
            // The clamp absorbs rounding error in the subtraction, so the position stays within
            // the loop.
            position = std::clamp(to - whole * duration, 0.0, static_cast<double>(duration));
        }
    }
    // At the finish loopsDone is one past the last loop played, so the end is shown with that last
    // loop's index and yoyo direction.
    const int showLoop = (finished || duration <= 0) ? loopsDone - 1 : loopsDone;

    elapsed_ = to;
    position_ = position;
    // Brings the loop being left to its end before jumping on, for tweens such as sequences whose
    // children must reach it. Skipped when the final Show displays that same loop anyway.
    if (NeedsLoopEnds() && loopsDone > oldLoops && oldLoops != showLoop) Show(oldLoops, duration);
    completedLoops_ = loopsDone;
    complete_ = finished;
    Show(showLoop, position);
    if (killed_) return;  // by a sequence's callback

    Fire(onUpdate, kOnUpdate);
    // Fires once per loop passed, even when one move crosses several; moving backward fires none.
    for (int i = oldLoops; i < loopsDone && !killed_; ++i)
        Fire(onStepComplete, kOnStepComplete);
    if (finished && !wasComplete && !killed_) {
        Fire(onComplete, kOnComplete);
        if (!killed_ && settings.autoKill && !owner_) Kill();
    }
}

void TweenCore::Goto(double seconds) {
    if (killed_ || owner_) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    delayElapsed_ = settings.delay;
    MoveTo(seconds);
}

// Has no owner_ check, unlike Goto and Restart.
void TweenCore::Complete() {
    if (killed_ || complete_) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    delayElapsed_ = settings.delay;
    EnsureStarted();  // a sequence settles its length here
    if (killed_) return;
    if (LoopCount(settings) >= 0) {
        MoveTo(Duration(true));
        return;
    }
    // Looping forever: end the current loop there.
    complete_ = true;
    // There is no last loop to jump to, so the current one's end is shown and the loop count stays
    // as it is.
    Show(completedLoops_, duration);
    Fire(onUpdate, kOnUpdate);
    if (!killed_) Fire(onComplete, kOnComplete);
    if (!killed_ && settings.autoKill && !owner_) Kill();
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    // Complete may already have killed the tween through autoKill, and OnKill must not fire twice.
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    Fire(onKill, kOnKill);
}

void TweenCore::KillSilently() {
    killed_ = true;
    playing_ = false;
}

// Startup is not repeated, so the start values read the first time are used again. Before the
// first start there is nothing to show yet.
void TweenCore::Restart(bool includeDelay) {
    if (killed_ || owner_) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    delayElapsed_ = includeDelay ? 0 : settings.delay;
    complete_ = false;
    playing_ = true;
    elapsed_ = 0;
    position_ = 0;
    completedLoops_ = 0;
    if (startedUp_) Show(0, 0);
}

}  // namespace engine::detail
