#pragma once
// The state of one running tween: its timeline (delay, loops of `duration` seconds), callbacks,
// and what it animates (subclasses). Owned by the TweenManager, or by the sequence it is part of;
// game code holds it only through a Tween handle.
//
// Timeline: the delay runs once, then `loops` loops. Start values are read when the delay first
// ends (OnStart fires then). After each move: the value is applied, then OnUpdate, OnStepComplete
// once per loop finished, and OnComplete at the end. Killing fires OnKill, never OnComplete; a
// tween whose target is destroyed dies silently.
#include <functional>
#include <limits>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class TweenManager;

namespace detail {

class SequenceCore;

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // --- Settings (read at each move; change them before the tween starts) ---
    TweenSettings settings;
    float duration = 0;  // seconds of one loop
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- State ---
    bool killed() const { return killed_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_; }
    bool started() const { return startedUp_; }
    bool nested() const { return owner_ != nullptr; }
    int completedLoops() const { return completedLoops_; }
    // Seconds played after the delay: across every loop, or within the current one.
    double Elapsed(bool includeLoops) const;
    // One loop, or every loop (infinity when looping forever).
    double Duration(bool includeLoops) const;
    // Delay plus every loop: the span a sequence gives this tween.
    double FullDuration() const { return settings.delay + Duration(true); }
    // Binds the tween to `object`: it dies silently once that object (or, for a component, its
    // game object) is destroyed.
    void SetTarget(const Object& object);
    // True when the tween has a target and that target is gone or being destroyed.
    bool TargetGone() const;
    bool HasTarget(const Object& object) const;

    // --- Control ---
    // Moves the tween on by `dt` seconds of its clock (the manager calls this once per frame).
    void Advance(double dt);
    // Jumps to `seconds` after the delay (skipping what is left of the delay). The play state is
    // kept; reaching the end completes the tween.
    void Goto(double seconds);
    // Jumps to the end and fires OnComplete. A tween looping forever ends its current loop.
    void Complete();
    // Stops for good; with `complete`, jumps to the end first. OnKill fires once.
    void Kill(bool complete = false);
    // Stops for good without any callback (the target went away, or the engine is closing).
    void KillSilently();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start (values too, when started) and playing.
    void Restart(bool includeDelay = true);

protected:
    // Reads the start values; called once, when the delay first ends.
    virtual void Startup() {}
    // Shows the state at `loopTime` seconds into loop `loopIndex` (yoyo already folded in:
    // loopTime runs backwards on the way back).
    virtual void ApplyAt(double loopTime, int loopIndex) = 0;
    // Whether a move that crosses loops must first show the end of the loop it leaves (a sequence
    // must finish its children and callbacks; a value tween just shows the new place).
    virtual bool NeedsLoopEnds() const { return false; }
    // Progress of the ease at `loopTime`.
    float EasedProgress(double loopTime) const;

private:
    friend class SequenceCore;
    friend class engine::TweenManager;

    void EnsureStarted();
    void MoveTo(double elapsed);
    void Show(int loopIndex, double position);
    void Fire(const std::function<void()>& callback, const std::string& what);

    RefBase target_;
    RefBase targetObject_;  // the game object of a component target: it is destroyed first
    bool hasTarget_ = false;
    SequenceCore* owner_ = nullptr;
    bool startedUp_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    double position_ = 0;  // within the current loop
    int completedLoops_ = 0;
};

}  // namespace detail
}  // namespace engine
