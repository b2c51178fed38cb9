#pragma once
// The movement of the pull game's fish along its track: a strategy picks a target height from
// the fish's anchored y and the difficulty, the fish tweens there, and on arrival the strategy
// picks again, until the fish's tweens are stopped. Targets are kept inside the track.
// A speed of 0 (difficulty 0) holds the fish still and picks again the next frame; a move of no
// length completes on the next tween update, never inside the call that made it.
#include <string>

#include "engine/base/Random.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class IFishMove : public engine::Component {
public:
    IFishMove() = default;
    IFishMove(const IFishMove&) = default;

    int difficult = 0;
    engine::Ref<engine::ui::RectTransform> rectFish;
    engine::Ref<engine::ui::RectTransform> rectParentPush;
    int dirMove = 1;  // drawn at each run; no strategy reads it
    engine::Vec3 posFishCur{};
    // The draws of this fish; the shared generator unless a test seeds its own.
    engine::Random* random = &engine::Random::Shared();

    // Stops the fish's tweens, keeps the difficulty and the track, puts the fish at anchored y 0
    // and starts moving.
    void Run(int difficulty, engine::ui::RectTransform& track);
    void DestroyMe();

    // The last move started (the tests read it).
    struct Move {
        float target = 0;
        float speed = 0;
        engine::Ease ease = engine::Ease::Linear;
    };
    const Move& lastMove() const { return last_; }
    int moveCount() const { return moves_; }
    // The highest anchored y the fish may take: (track height - fish height) / 2.
    float Limit() const;

    std::string typeName() const override { return "IFishMove"; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Picks the next move and starts it; the strategies call Go with their choice.
    virtual void RunFish() {}
    float y() const;
    void Go(float target, float speed, engine::Ease ease);

private:
    Move last_;
    int moves_ = 0;
    engine::Tween tween_;
};
