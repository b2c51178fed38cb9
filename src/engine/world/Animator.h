#pragma once
// Plays animation states by name on its object: sprite strips on the object's SpriteRenderer,
// or procedural states. One state plays at a time; Play restarts a state from its beginning.
// Time is game time (following the time scale) unless timeMode is Real. A state that does not
// loop holds its last pose at its end (or moves on to its `next` state). Events and procedural
// callbacks may Play another state, but must not add states.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/world/AnimationState.h"

namespace engine {

class SpriteRenderer;

class Animator : public Component {
public:
    enum class TimeMode { Game, Real };

    Animator() = default;
    Animator(const Animator&) = default;

    // Adds a state, or replaces the one with the same name.
    AnimationState& AddState(AnimationState state);
    const AnimationState* FindState(std::string_view name) const;
    const std::vector<AnimationState>& states() const { return states_; }

    // Starts the named state from its beginning and shows its first pose at once. An unknown
    // name logs a warning and changes nothing (false).
    bool Play(std::string_view name);
    // The playing state's name; empty before the first Play.
    const std::string& currentStateName() const { return current_; }
    bool IsInState(std::string_view name) const { return current_ == name; }
    // Seconds into the current state, and that as a fraction of one run (runs counted whole).
    float stateTime() const { return time_; }
    float normalizedTime() const;
    // A state that does not loop has reached its end.
    bool isFinished() const { return finished_; }
    // The sprite frame shown now (-1 for procedural states).
    int currentFrame() const { return frame_; }

    // Advances the current state by `seconds` (Update does this each frame).
    void Advance(float seconds);

    std::string defaultState;  // played each time the animator is enabled (a pooled copy restarts)
    float speed = 1;
    TimeMode timeMode = TimeMode::Game;
    // Hears every event of every state (an event relay), after the event's own action.
    std::function<void(Animator&, const std::string& eventName)> onEvent;

    std::string typeName() const override { return "Animator"; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimationState* currentState() const { return FindState(current_); }
    void Pose(const AnimationState& state);
    void FireEvents(const AnimationState& state, float from, float to);

    std::vector<AnimationState> states_;
    std::string current_;
    float time_ = 0;
    int frame_ = -1;
    bool finished_ = false;
    unsigned plays_ = 0;  // counts Play calls, so an event that plays another state stops the run
};

}  // namespace engine
