/*
 * Keeps a fish moving in a loop: Run resets it and calls the strategy's RunFish, which chooses a
 * target for Go, and Go's tween calls RunFish again on arrival. Run must come first, because
 * without a track Limit is 0 and targets clamp to 0. Destroying the component kills the tween and
 * ends the loop.
 */
#include "minigames/fishing/IFishMove.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void IFishMove::Awake() {
    if (!rectFish) rectFish = engine::ui::RectTransform::Of(gameObject());
    if (rectFish) posFishCur = {rectFish->anchoredPosition().x, rectFish->anchoredPosition().y, 0};
}

void IFishMove::OnDestroy() {
    tween_.Kill();
}

void IFishMove::Run(int difficulty, engine::ui::RectTransform& track) {
    if (!rectFish) rectFish = engine::ui::RectTransform::Of(gameObject());
    if (!rectFish) return;
    // The old tween must go first, or its arrival would start a second chain of moves.
    engine::Tweens::KillTarget(*rectFish);
    difficult = difficulty;
    rectParentPush = &track;
    rectFish->setAnchoredPosition({rectFish->anchoredPosition().x, 0});
    dirMove = random->Range(0, 2) == 0 ? -1 : 1;
    RunFish();
}

void IFishMove::DestroyMe() {
    engine::Destroy(this);
}

float IFishMove::y() const {
    return rectFish ? rectFish->anchoredPosition().y : 0;
}

float IFishMove::Limit() const {
    if (!rectFish || !rectParentPush) return 0;
    // Not below 0, so the clamp in Go keeps its bounds in order when the fish is taller than the
    // track.
    return std::max(0.f, (rectParentPush->rect().height - rectFish->rect().height) / 2);
}

void IFishMove::Go(float target, float speed, engine::Ease ease) {
    if (!rectFish) return;
    float limit = Limit();
    float from = y();
    target = std::clamp(target, -limit, limit);
    last_ = {target, speed, ease};
    ++moves_;
    float duration = 0;
    if (speed > 0 && std::isfinite(speed)) {
        // Measured after the clamp: with a limit of 175, a target of 200 from 0 at speed 100 takes
        // 1.75 seconds.
        duration = std::abs(from - target) / speed;
    } else {
        target = from;  // no speed: hold still, choose again next frame
    }
    tween_ = engine::Tweens::AnchorPosY(*rectFish, target, duration)
                 .SetEase(ease)
                 .OnComplete(engine::WhileAlive(*this, &IFishMove::RunFish));
}
