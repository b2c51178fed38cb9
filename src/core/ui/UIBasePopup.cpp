/*
 * Opens and closes a popup by tweening its box and background. Show sets the hidden look,
 * activates the objects and animates to full; Hide animates back and lets the end of the
 * scale-down switch the object off. Box and both groups are tested before use, so a partly wired
 * popup still opens and closes.
 */
#include "core/ui/UIBasePopup.h"

#include "core/ui/SoundController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

void UIBasePopup::KillMotion() {
    if (box) Tweens::KillTarget(box->gameObject());
    if (csGroupBox) Tweens::KillTarget(*csGroupBox);
    if (csGroupBg) Tweens::KillTarget(csGroupBg->gameObject());
}

void UIBasePopup::Show() {
    isShow = true;
    if (box) box->setLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    if (csGroupBox) csGroupBox->setAlpha(0);
    if (csGroupBg) {
        csGroupBg->setAlpha(0);
        csGroupBg->gameObject().SetActive(true);
    }
    gameObject().SetActive(true);
    // Stops a scale-down still running from an earlier Hide; left alone, its completion would
    // switch the reopened popup off. The start values set above survive, since killing does not
    // complete a tween.
    KillMotion();
    if (box) Tweens::Scale(*box, 1.f, kDuration).SetEase(Ease::OutCirc);
    if (csGroupBg) Tweens::Fade(*csGroupBg, 1, kDuration).SetEase(Ease::OutCirc);
    if (csGroupBox) Tweens::Fade(*csGroupBox, 1, kDuration).SetEase(Ease::OutCirc);
}

void UIBasePopup::Hide() {
    SoundController::Instance().PlaySoundOneShootMul(EnumSound::GameUI_closepopup);
    isShow = false;
    KillMotion();
    if (box) {
        Tweens::Scale(*box, kHiddenScale, kDuration)
            .SetEase(Ease::OutCirc)
            .OnComplete(engine::WhileAlive(
                gameObject(), [](engine::GameObject& popup) { popup.SetActive(false); }));
    } else {
        // Without a box there is no tween whose end could switch the object off, so it goes off
        // now.
        gameObject().SetActive(false);
    }
    if (csGroupBg) csGroupBg->gameObject().SetActive(false);
    if (csGroupBox) Tweens::Fade(*csGroupBox, 0, kDuration).SetEase(Ease::OutCirc);
}

void UIBasePopup::OnDisable() {
    // Going inactive through the parent leaves the object's own flag on; clearing it here keeps
    // the popup from returning with the parent. An object being destroyed is left alone.
    if (!gameObject().isDestroying()) gameObject().SetActive(false);
}

void UIBasePopup::Awake() {
    engine::Wiring(*this)
        .Need("box", box)
        .Need("csGroupBox", csGroupBox)
        .Need("csGroupBg", csGroupBg);
}
