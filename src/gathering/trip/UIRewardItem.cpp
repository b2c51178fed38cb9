/*
 * Shows one reward amount with an entrance that restarts on each accepted Show, so a line already
 * visible can be updated with a new total.
 */
#include "gathering/trip/UIRewardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace Dravik::Tessel {

namespace Tweens = engine::Tweens;

void UIRewardItem::Awake() {
    engine::Wiring(*this)
        .Need("txtAmount", txtAmount)
        .Need("boxRect", boxRect)
        .Need("canvas", canvas);
}

void UIRewardItem::Show(std::int32_t amount) {
    // Returning before the activation keeps a hidden line hidden.
    if (amount <= 0) return;
    gameObject().SetActive(true);
    if (txtAmount) txtAmount->setText(std::to_string(amount) + "x");
    if (boxRect) {
        // A tween still running from an earlier Show would fight the new one over the scale; the
        // fade below does the same for the alpha.
        Tweens::KillTarget(*boxRect);
        boxRect->setLocalScale({0, 0, 0});
        Tweens::Scale(*boxRect, {1, 1, 1}, kDuration).SetEase(engine::Ease::OutCirc);
    }
    if (canvas) {
        Tweens::KillTarget(*canvas);
        canvas->setAlpha(0);
        Tweens::Fade(*canvas, 1, kDuration).SetEase(engine::Ease::OutCirc);
    }
}

void UIRewardItem::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Dravik::Tessel
