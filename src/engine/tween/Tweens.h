#pragma once
// Making and finding tweens on the current engine. Durations and delays are seconds of game time
// (following the time scale) unless a tween is set to real time. A new tween first moves in the
// next tween update (after Update, in the same frame when made before it); nothing is applied
// inside the call that makes it.
//
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.3f)
//       .SetEase(Ease::OutCirc).OnComplete([&] { Hide(); });
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// The kinds of value a getter/setter tween can move. An int is rounded at every step.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, int> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

namespace Tweens {

// Moves a value from what `getter` returns when the tween starts to `end` over `duration`
// seconds, handing each step to `setter`. The type of `end` picks the kind (1.f, 1, Vec2{...}).
template <Tweenable T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

// The same, bound to `target`: the tween dies with it and KillTarget(target) finds it. The base
// of the shortcuts that animate a component.
template <Tweenable T>
Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(target);
}

// Calls `callback` after `seconds` (real time by default, as timers of effects and overlays
// want). Kill it to cancel; its OnComplete is the callback.
Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = true);

// An empty sequence to fill with Append, Join, Insert...
Sequence NewSequence();

// Kills the tweens with `id`; with `complete`, each first jumps to its end. Returns how many.
int Kill(const TweenId& id, bool complete = false);
// Kills the tweens on `target` (for a game object: also those on its components).
int KillTarget(const Object& target, bool complete = false);
int KillAll(bool complete = false);
// Completes the tweens with `id` (end values set, OnComplete fired). Returns how many.
int Complete(const TweenId& id);
int CompleteTarget(const Object& target);
// Pauses the running tweens of `target` / resumes its paused ones. Returns how many.
int Pause(const Object& target);
int Play(const Object& target);
// A live tween (running, delayed or paused; `playingOnly`: not paused) on `target`.
bool IsTweening(const Object& target, bool playingOnly = false);
std::vector<Tween> TweensById(const TweenId& id);

}  // namespace Tweens

extern template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float,
                                        float);
extern template Tween Tweens::To<double>(std::function<double()>, std::function<void(double)>,
                                         double, float);
extern template Tween Tweens::To<int>(std::function<int()>, std::function<void(int)>, int, float);
extern template Tween Tweens::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                                       float);
extern template Tween Tweens::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                                       float);
extern template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                        float);

}  // namespace engine
