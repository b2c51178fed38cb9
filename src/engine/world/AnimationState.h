#pragma once
// One state of an Animator: a strip of sprite frames, or a procedural state whose callback
// poses the object itself, with optional events at points of its time.
//
// Callbacks get the animator (and through it its object) rather than capturing objects:
// states are copied with their animator when an object is instantiated, and a capture would
// still point at the original.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Animator;

struct AnimationEvent {
    float time = 0;  // seconds into the state (each loop again)
    std::string name{};
    std::function<void(Animator&)> action{};  // may be empty: the animator's onEvent still hears it
};

struct AnimationState {
    std::string name{};
    // Sprite strip: shown on the object's SpriteRenderer, `frameRate` frames per second.
    std::vector<std::shared_ptr<const Sprite>> frames{};
    float frameRate = 12;
    bool loop = true;
    // Procedural: called every frame with the seconds since the state started (0 at Play).
    std::function<void(Animator&, float seconds)> procedural{};
    // Length of one run in seconds; 0 takes the frames' length (a procedural state with 0 runs
    // until another state plays).
    float length = 0;
    std::vector<AnimationEvent> events{};
    // Played when a state that does not loop ends; empty: it stays on its last pose.
    std::string next{};

    float RunLength() const {
        if (length > 0) return length;
        if (!frames.empty() && frameRate > 0) return float(frames.size()) / frameRate;
        return 0;
    }
};

}  // namespace engine
