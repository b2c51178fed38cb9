#pragma once
// A timeline of tweens and callbacks placed at fixed times. The sequence drives its children (they
// leave the manager) and loops, eases and pauses as one tween.
//
// Moving forward, children are moved in order of their start time and callbacks fire when their
// time is reached; moving back (yoyo), children are moved latest first, so that where two
// children animate the same value the earlier one decides. Callbacks fire on forward passes only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each returns false (and logs why) when the sequence has started or the child cannot join
    // (it runs already, belongs to another sequence, or is this sequence).
    bool Insert(double at, const std::shared_ptr<TweenCore>& child);
    bool Append(const std::shared_ptr<TweenCore>& child) { return Insert(duration, child); }
    // At the start of the child added last.
    bool Join(const std::shared_ptr<TweenCore>& child) { return Insert(lastStart_, child); }
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) {
        return InsertCallback(duration, std::move(callback));
    }
    bool AppendInterval(double seconds);
    // Moves everything later by `seconds`.
    bool PrependInterval(double seconds);

protected:
    void Startup() override;
    void ApplyAt(double loopTime, int loopIndex) override;
    bool NeedsLoopEnds() const override { return true; }

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        double shown = -1;  // where the child was last moved to (after its delay)
    };
    bool CanChange(const char* what) const;
    void Place(Item item);
    void Seek(Item& item, double localTime);
    void Rewind();

    std::vector<Item> items_;  // by start time; equal starts keep the order they were added in
    double lastStart_ = 0;
    double lastTime_ = 0;
    int lastLoop_ = -1;
};

}  // namespace engine::detail
