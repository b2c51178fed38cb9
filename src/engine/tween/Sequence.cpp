/*
 * Passes builder calls from a sequence handle on to the SequenceCore behind it, which owns the
 * timeline and decides what to accept. The handle holds the core weakly, so a call on an empty or
 * expired handle does nothing. Each method returns the handle itself either way, and a chain
 * carries on even when a step was ignored.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

std::shared_ptr<detail::SequenceCore> SequenceOf(const std::weak_ptr<detail::TweenCore>& core) {
    // lock() keeps the core alive for the length of the call. The result is null when the core is
    // gone or is not a sequence.
    return std::dynamic_pointer_cast<detail::SequenceCore>(core.lock());
}

}  // namespace

Sequence& Sequence::Append(const TweenHandleBase& tween) {
    if (auto sequence = SequenceOf(core_)) sequence->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandleBase& tween) {
    if (auto sequence = SequenceOf(core_)) sequence->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandleBase& tween) {
    if (auto sequence = SequenceOf(core_)) sequence->Insert(seconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = SequenceOf(core_)) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto sequence = SequenceOf(core_)) sequence->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // When no sequence is left, the callback is dropped without being called.
    if (auto sequence = SequenceOf(core_)) sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto sequence = SequenceOf(core_)) sequence->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace engine
