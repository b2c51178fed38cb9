#pragma once
// Handles to tweens. A handle is a small value that refers weakly to its tween: once the tween is
// finished or killed every call on it does nothing and queries read "not active", so keeping a
// handle (or a default-constructed one) is always safe.
//
// Settings are chainable and meant for the frame the tween is made in, before it first moves:
//   Tweens::To(get, set, 1.f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

namespace detail {
class TweenCore;
}

// Queries and control, shared by every handle.
class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Not killed and not dropped after finishing.
    bool IsActive() const;
    // Active, not paused and not complete (a tween still in its delay counts as playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, across loops or within the current loop.
    double Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of every loop (infinity when looping forever).
    double Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    // Stops for good: OnKill fires, OnComplete does not (unless `complete` jumps to the end first).
    void Kill(bool complete = false) const;
    // Jumps to the end: the end value is set and OnComplete fires.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start value and playing (needs SetAutoKill(false) to work after the end).
    void Restart(bool includeDelay = true) const;
    // Jumps to `seconds` after the delay, keeping the play state.
    void Goto(double seconds) const;

    // The tween itself, for the tween library's own use (sequences take their children by it).
    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

// The chainable settings; Self is the handle type, so that chains keep it.
template <class Self>
class TweenHandle : public TweenHandleBase {
public:
    using TweenHandleBase::TweenHandleBase;

    // Every setting at once.
    Self& Set(const TweenSettings& settings);
    // `overshootOrAmplitude`: Back's overshoot, or Elastic's amplitude; `period`: Elastic's.
    Self& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
    // Seconds to wait before the first loop.
    Self& SetDelay(float seconds);
    // `count` loops (-1: forever).
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    Self& SetId(TweenId id);
    // The tween dies silently (no callbacks) once `target` is destroyed; KillTarget finds it.
    Self& SetTarget(const Object& target);
    // True: real time, ignoring the time scale.
    Self& SetUpdate(bool realTime);
    Self& SetTimeMode(TimeMode mode);
    Self& SetRelative(bool relative = true);
    Self& SetAutoKill(bool autoKill = true);

    // Callbacks run on the main thread during the tween update; an exception is logged.
    // When the delay ends and the start values are read.
    Self& OnStart(std::function<void()> callback);
    // After every move (every frame while playing).
    Self& OnUpdate(std::function<void()> callback);
    // At the end of each loop.
    Self& OnStepComplete(std::function<void()> callback);
    // At the end of the last loop, or on Complete.
    Self& OnComplete(std::function<void()> callback);
    // When killed, including the automatic kill after completing.
    Self& OnKill(std::function<void()> callback);

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
    // Any handle (a sequence's too) as a plain tween handle.
    Tween(const TweenHandleBase& other) : TweenHandle(other.core()) {}
};

extern template class TweenHandle<Tween>;

}  // namespace engine
