/*
 * Moves a clock through the current state, fires the events it passes and then poses the object
 * for the new time. Update feeds frame time to Advance, which calls FireEvents and then Pose.
 * Callbacks may call Play in the middle of this, so Advance and FireEvents remember plays_ and
 * stop once it has changed.
 */
#include "engine/world/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

AnimationState& Animator::AddState(AnimationState state) {
    for (auto& s : states_) {
        if (s.name == state.name) {
            // The current state is looked up by name, so replacing it while it plays carries on
            // with the new content at the same time.
            s = std::move(state);
            return s;
        }
    }
    return states_.emplace_back(std::move(state));
}

const AnimationState* Animator::FindState(std::string_view name) const {
    for (auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animator::Play(std::string_view name) {
    const AnimationState* state = FindState(name);
    if (!state) {
        Log::Warning("Animator on '" + gameObject().name() + "' has no state \"" +
                     std::string(name) + "\"");
        return false;
    }
    ++plays_;
    current_ = state->name;
    time_ = 0;
    finished_ = false;
    Pose(*state);
    return true;
}

float Animator::normalizedTime() const {
    const AnimationState* state = currentState();
    // Six frames at 12 per second last 0.5 s, so time 0.25 gives 0.5; a state without a length
    // gives 0.
    float length = state ? state->RunLength() : 0;
    return length > 0 ? time_ / length : 0;
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    Advance(timeMode == TimeMode::Real ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
    const AnimationState* state = currentState();
    if (!state || finished_) return;
    const unsigned run = plays_;
    float from = time_;
    // A negative speed holds the clock still instead of running it back.
    float to = time_ + std::max(0.f, seconds * speed);
    const float length = state->RunLength();

    if (length > 0 && state->loop) {
        // One pass per completed run. With length 0.5, from 0.4 and to 1.2 it fires 0.4 to 0.5,
        // then 0 to 0.5, and leaves 0 to 0.2 for the call after the loop.
        while (to >= length) {
            FireEvents(*state, from, length);
            if (plays_ != run) return;
            to -= length;
            from = 0;
        }
    } else if (length > 0 && to >= length) {
        // The last moment of a run that does not loop counts: an event at its very end fires.
        FireEvents(*state, from, length + 1e-6f);
        if (plays_ != run) return;
        time_ = length;
        finished_ = true;
        Pose(*state);
        if (!state->next.empty()) Play(state->next);
        return;
    }
    FireEvents(*state, from, to);
    // After a Play in a callback, time_ and the pose belong to the new state and must not be
    // overwritten.
    if (plays_ != run) return;
    time_ = to;
    Pose(*state);
}

void Animator::FireEvents(const AnimationState& state, float from, float to) {
    const unsigned run = plays_;
    for (const auto& e : state.events) {
        // The start is included and the end is not, so an event on the border of two steps fires
        // once, in the later one.
        if (e.time < from || e.time >= to) continue;
        if (e.action) e.action(*this);
        if (onEvent) onEvent(*this, e.name);
        if (plays_ != run) return;
    }
}

void Animator::Pose(const AnimationState& state) {
    frame_ = -1;
    if (!state.frames.empty()) {
        int count = static_cast<int>(state.frames.size());
        // At the end of a six-frame strip the index comes to 6 and is held at 5; a length longer
        // than the strip also keeps the last frame.
        frame_ = std::clamp(static_cast<int>(time_ * state.frameRate), 0, count - 1);
        if (auto* renderer = GetComponent<SpriteRenderer>()) {
            renderer->sprite = state.frames[static_cast<size_t>(frame_)];
        }
    }
    if (state.procedural) state.procedural(*this, time_);
}

}  // namespace engine
