/*
 * Resets a card's picture to its hidden state and animates it back; HidePicture has to come first
 * for the fade to start from 0.
 */
#include "farm/planting/SetupCardLook.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace SetupCardLook {

namespace Tweens = engine::Tweens;

void HidePicture(engine::ui::CanvasGroup* group, engine::ui::RectTransform* box) {
    if (group) {
        // A fade still running would raise the alpha again after the reset.
        Tweens::KillTarget(*group);
        group->setAlpha(0);
    }
    if (box) {
        Tweens::KillTarget(*box);
        box->setLocalScale({1, 0, 0});
    }
}

void ShowPicture(engine::ui::CanvasGroup* group, engine::ui::RectTransform* box) {
    if (group) Tweens::Fade(*group, 1, kDuration).SetEase(engine::Ease::OutCirc);
    if (box) {
        // Restores z, since the tween drives only y.
        box->setLocalScale({1, 0, 1});
        Tweens::ScaleY(*box, 1, kDuration).SetEase(engine::Ease::OutBack);
    }
}

}  // namespace SetupCardLook
