#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, played, looped and killed as a
// single tween. Build it in the frame it is made, before it first moves; a tween can join one
// sequence only, and only before it has started. Sequences default to the Linear ease.
//
//   auto swing = Tweens::NewSequence();
//   swing.Append(Tweens::LocalRotateZ(pivot, 0, 0.8f).SetEase(Ease::InQuad))
//        .Append(Tweens::LocalRotateZ(pivot, -80, 0.8f).SetEase(Ease::OutQuad))
//        .SetLoops(-1).SetTarget(pivot);
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    // At the current end of the sequence.
    Sequence& Append(const TweenHandleBase& tween);
    // At the start of the tween added last.
    Sequence& Join(const TweenHandleBase& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const TweenHandleBase& tween);
    // A pause of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    // A pause of `seconds` at the start (everything added so far moves later).
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
};

extern template class TweenHandle<Sequence>;

}  // namespace engine
