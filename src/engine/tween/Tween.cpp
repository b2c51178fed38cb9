/*
 * Forwards handle calls to the TweenCore behind them. Each call locks the weak pointer first; if
 * the core is gone, queries return false or zero and the rest do nothing. The locked pointer also
 * keeps the core alive until the call returns, even if a callback drops the last other reference.
 * Setters write straight into the core's settings or callback slots and return the concrete handle
 * type for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenCore.h"

namespace engine {

bool TweenHandleBase::IsActive() const {
    auto core = core_.lock();
    return core && !core->killed();
}

// A finished tween that was not killed still has its playing flag set, so completion is tested
// separately.
bool TweenHandleBase::IsPlaying() const {
    auto core = core_.lock();
    return core && !core->killed() && core->playing() && !core->complete();
}

// Does not test killed(), so a tween that completed and was then killed still reads complete while
// something holds its core.
bool TweenHandleBase::IsComplete() const {
    auto core = core_.lock();
    return core && core->complete();
}

double TweenHandleBase::Elapsed(bool includeLoops) const {
    auto core = core_.lock();
    return core ? core->Elapsed(includeLoops) : 0.0;
}

double TweenHandleBase::Duration(bool includeLoops) const {
    auto core = core_.lock();
    return core ? core->Duration(includeLoops) : 0.0;
}

int TweenHandleBase::CompletedLoops() const {
    auto core = core_.lock();
    return core ? core->completedLoops() : 0;
}

void TweenHandleBase::Kill(bool complete) const {
    if (auto core = core_.lock()) core->Kill(complete);
}

void TweenHandleBase::Complete() const {
    if (auto core = core_.lock()) core->Complete();
}

void TweenHandleBase::Pause() const {
    if (auto core = core_.lock()) core->Pause();
}

void TweenHandleBase::Play() const {
    if (auto core = core_.lock()) core->Play();
}

void TweenHandleBase::Restart(bool includeDelay) const {
    if (auto core = core_.lock()) core->Restart(includeDelay);
}

void TweenHandleBase::Goto(double seconds) const {
    if (auto core = core_.lock()) core->Goto(seconds);
}

// Replaces the whole settings struct, so an ease, delay or id set earlier in the chain is lost.
// Target and callbacks live on the core and are kept.
template <class Self>
Self& TweenHandle<Self>::Set(const TweenSettings& settings) {
    if (auto core = core_.lock()) core->settings = settings;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto core = core_.lock()) {
        core->settings.ease = ease;
        core->settings.overshootOrAmplitude = overshootOrAmplitude;
        core->settings.period = period;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    // Negative delays become 0, and so does NaN, because the comparison is false for it.
    if (auto core = core_.lock()) core->settings.delay = seconds > 0 ? seconds : 0;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int count, LoopType type) {
    if (auto core = core_.lock()) {
        // Any negative count means forever and is stored as -1, while 0 is raised to 1: -5 gives
        // -1, 0 gives 1 and 3 stays 3.
        core->settings.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core->settings.loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(TweenId id) {
    if (auto core = core_.lock()) core->settings.id = std::move(id);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object& target) {
    if (auto core = core_.lock()) core->SetTarget(target);
    return self();
}

// Writes the same field as SetTimeMode, so the later of the two calls decides.
template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool realTime) {
    return SetTimeMode(realTime ? TimeMode::Real : TimeMode::Game);
}

template <class Self>
Self& TweenHandle<Self>::SetTimeMode(TimeMode mode) {
    if (auto core = core_.lock()) core->settings.timeMode = mode;
    return self();
}

// Path and rotation tweens read this in Startup, so it must be set before the tween starts.
template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (auto core = core_.lock()) core->settings.relative = relative;
    return self();
}

// The core checks this at the moment of completion; false leaves it unkilled, so Restart can still
// run it.
template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    if (auto core = core_.lock()) core->settings.autoKill = autoKill;
    return self();
}

// There is one slot per event: a second call replaces the earlier callback, and an empty function
// clears it. The other callback setters work the same way.
template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onStepComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onKill = std::move(callback);
    return self();
}

// The setter templates are defined only in this source file, so each handle type needs an
// instantiation here for other files to link against. A new handle type needs its own line.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace engine
