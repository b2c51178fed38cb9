/*
 * Plays the gift box opening as a set of overlapping tweens on the box and its lid, timed by
 * delays from one start.
 */
#include "gathering/trip/UIGiftAnimation.h"

#include "engine/base/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Dravik::Tessel {

namespace Tweens = engine::Tweens;

void UIGiftAnimation::PlayOnce(const std::string& name) {
    if (name != kOpen) {
        engine::Log::Warning("UIGiftAnimation: no animation " + name);
        return;
    }
    playing = name;
    auto& box = transform();
    // Old tweens are stopped before the pose is reset, or a replay would have two sets pulling at
    // the box.
    Tweens::KillTarget(box);
    box.setLocalScale({1, 1, 1});
    box.setLocalEulerAngles({0, 0, 0});
    box.setLocalEulerAngles({0, 0, -8});
    // Eight swings of 0.15 s take 1.2 s, just when the growth below starts. They end at -8
    // degrees, so the box is set upright afterwards.
    Tweens::LocalRotateZ(box, 8, 0.15f).SetLoops(8, engine::LoopType::Yoyo).OnComplete([this] {
        transform().setLocalEulerAngles({0, 0, 0});
    });
    Tweens::Scale(box, 1.15f, 0.6f).SetDelay(1.2f).SetEase(engine::Ease::OutBack);
    if (!lid) return;
    auto& top = lid->transform();
    Tweens::KillTarget(top);
    top.setLocalPosition({0, 0, 0});
    Tweens::LocalMoveY(top, 60, 0.4f).SetDelay(1.5f).SetEase(engine::Ease::OutCirc);
}

}  // namespace Dravik::Tessel
