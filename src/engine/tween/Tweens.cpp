/*
 * Builds tweens and hands them to the current engine's TweenManager, which keeps them and returns
 * the handle. Value tweens, delayed calls and sequences differ only in the core object made here;
 * the finding and controlling functions pass straight through to the manager.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// A tween of nothing: only its timeline and callbacks.
class CallTween final : public detail::TweenCore {
protected:
    void ApplyAt(double, int) override {}
};

}  // namespace

namespace Tweens {

template <Tweenable T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    // A negative or NaN duration fails the comparison and becomes 0, so the core never gets a
    // negative loop length.
    return TweenManager::Current().Add(std::make_shared<detail::ValueTween<T>>(
        std::move(getter), std::move(setter), end, duration > 0 ? duration : 0));
}

// The body of To is visible only in this source file, and the header declares these instantiations
// extern. A type added to Tweenable needs a line here and one there, or its callers fail to link.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<double>(std::function<double()>, std::function<void(double)>, double, float);
template Tween To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    auto call = std::make_shared<CallTween>();
    // The whole wait is the delay, while the loop keeps its default duration of 0. With 0.5
    // seconds the timeline is 0.5 of delay plus an empty loop, so OnComplete comes as soon as the
    // delay has run out.
    call->settings.delay = seconds > 0 ? seconds : 0;
    call->settings.timeMode = realTime ? TimeMode::Real : TimeMode::Game;
    call->onComplete = std::move(callback);
    return TweenManager::Current().Add(std::move(call));
}

Sequence NewSequence() {
    auto sequence = std::make_shared<detail::SequenceCore>();
    // Add returns a plain Tween and `sequence` has been moved away, so the Sequence handle is
    // rebuilt from the core of the returned one.
    return Sequence(TweenManager::Current().Add(std::move(sequence)).core());
}

int Kill(const TweenId& id, bool complete) {
    return TweenManager::Current().Kill(id, complete);
}
int KillTarget(const Object& target, bool complete) {
    return TweenManager::Current().KillTarget(target, complete);
}
int KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
int Complete(const TweenId& id) {
    return TweenManager::Current().Complete(id);
}
int CompleteTarget(const Object& target) {
    return TweenManager::Current().CompleteTarget(target);
}
int Pause(const Object& target) {
    return TweenManager::Current().Pause(target);
}
int Play(const Object& target) {
    return TweenManager::Current().Play(target);
}
bool IsTweening(const Object& target, bool playingOnly) {
    return TweenManager::Current().IsTweening(target, playingOnly);
}
std::vector<Tween> TweensById(const TweenId& id) {
    return TweenManager::Current().TweensById(id);
}

}  // namespace Tweens
}  // namespace engine
