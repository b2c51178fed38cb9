#pragma once
// Runs every tween of an engine: one AfterUpdate hook moves each running tween on by the frame's
// game delta (time scale applied) or real delta. A tween made during a frame's tween update
// (inside a callback) first moves in the next frame; so does a tween of zero duration, which
// therefore never completes inside the call that made it.
//
// Queries and kills see only top-level tweens: those inside a sequence belong to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager : public EngineService {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // The current engine's manager.
    static TweenManager& Current();

    // Takes a new tween; it starts moving at the next tween update.
    Tween Add(std::shared_ptr<detail::TweenCore> tween);

    // Each returns how many tweens it reached.
    int Kill(const TweenId& id, bool complete = false);
    // Tweens whose target is `target` (for a game object: it or any of its components).
    int KillTarget(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const TweenId& id);
    int CompleteTarget(const Object& target);
    int Pause(const Object& target);
    int Play(const Object& target);

    // A live tween on `target`; with `playingOnly`, one that is not paused either.
    bool IsTweening(const Object& target, bool playingOnly = false) const;
    std::vector<Tween> TweensById(const TweenId& id) const;
    std::vector<Tween> TweensOfTarget(const Object& target) const;
    // Live top-level tweens (running, paused, delayed or waiting for their first update).
    int activeCount() const;

    // The generator behind shakes; seed it for repeatable runs.
    Random& random() { return random_; }

private:
    void Update();
    template <class Match, class Action>
    int ForEach(Match match, Action action);

    Engine& engine_;
    int hookId_ = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> running_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;
    std::vector<std::shared_ptr<detail::TweenCore>> graveyard_;
    Random random_;
};

}  // namespace engine
