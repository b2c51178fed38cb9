#pragma once
// A pooled feedback effect: Show activates it and hides it again after `duration` seconds of
// real time (the game's time scale never holds an effect on screen); Hide returns it to its
// pool, or destroys it when `isDestroy` is set. Showing again restarts the timer.
#include <cstdint>

#include "engine/scene/Component.h"

class VFXBase : public engine::Component {
public:
    VFXBase() = default;
    VFXBase(const VFXBase&) = default;

    float duration = 1;      // seconds of real time from Show to Hide
    bool isDestroy = false;  // destroy at the end instead of returning to the pool

    virtual void Show();
    virtual void Hide();

    // Shown and not hidden since.
    bool isShown() const { return shown_; }
    // Counts the shows, so that work started by one show can tell whether the effect was
    // hidden or reused since.
    uint64_t showCount() const { return showCount_; }

    std::string typeName() const override { return "VFXBase"; }

private:
    bool shown_ = false;
    uint64_t showCount_ = 0;
};
