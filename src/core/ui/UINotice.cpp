/*
 * Shows one short message at a time as a toast that leaves by itself. Show restarts the panel's
 * slide and fade, fills in the texts and icon, asks for a new layout and starts a fresh countdown.
 * AutoHide waits that countdown out and calls Hide, which plays the motion outwards and then turns
 * the object off. Both directions first kill the tweens on the same panel and canvas group, so
 * only the latest call drives them.
 */
#include "core/ui/UINotice.h"

#include "core/ui/NextFrameLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

void UINotice::Show(const std::string& title, const std::string& description,
                    TypeNotice typeNotice) {
    // Hide ends by turning the object off, so it has to be on again before the routine starts.
    gameObject().SetActive(true);
    if (box) box->setAnchoredPosition({kStartX, box->anchoredPosition().y});
    if (csGroup) csGroup->setAlpha(0);
    if (box) Tweens::KillTarget(box->gameObject());
    if (csGroup) {
        Tweens::KillTarget(*csGroup);
        Tweens::Fade(*csGroup, 1, kDuration).SetEase(Ease::OutCirc);
    }
    if (box) Tweens::AnchorPosX(*box, kShownX, kDuration).SetEase(Ease::OutCirc);

    if (txtDes) txtDes->setText(description);
    if (txtTitle) txtTitle->setText(title);
    if (imgIcon) {
        // There is no default case: a value outside the three kinds keeps the icon of the previous
        // message.
        switch (typeNotice) {
            case TypeNotice::Error:
                imgIcon->setSprite(spriteError);
                break;
            case TypeNotice::Success:
                imgIcon->setSprite(spriteSuccess);
                break;
            case TypeNotice::Info:
                imgIcon->setSprite(spriteInfo);
                break;
        }
    }
    // The panel fits the new text once the text has its size.
    if (layoutGroup) {
        if (auto* rect = engine::ui::RectTransform::Of(layoutGroup->gameObject()))
            NextFrameLayout::Relayout(*rect, NextFrameLayout::How::Rebuild);
    }
    // Drops the countdown of the previous message. Without this, a message shown 3 s after another
    // would be hidden by the old timer after only 2 s.
    StopAllRoutines();
    StartRoutine(AutoHide());
}

void UINotice::Hide() {
    if (box) Tweens::KillTarget(box->gameObject());
    if (csGroup) {
        Tweens::KillTarget(*csGroup);
        Tweens::Fade(*csGroup, 0, kDuration).SetEase(Ease::OutCirc);
    }
    if (box) {
        // The object goes off only when the slide from -450 to 500 has ended, or the way out would
        // not be seen. With no panel to slide there is nothing to wait for, and it goes off at
        // once.
        Tweens::AnchorPosX(*box, kHiddenX, kDuration)
            .SetEase(Ease::OutCirc)
            .OnComplete(engine::WhileAlive(
                gameObject(), [](engine::GameObject& toast) { toast.SetActive(false); }));
    } else {
        gameObject().SetActive(false);
    }
}

engine::Routine UINotice::AutoHide() {
    co_await engine::WaitSeconds(kAutoHide);
    Hide();
}

void UINotice::Awake() {
    engine::Wiring(*this)
        .Need("csGroup", csGroup)
        .Need("txtTitle", txtTitle)
        .Need("txtDes", txtDes)
        .Need("imgIcon", imgIcon)
        .Need("box", box)
        .Need("layoutGroup", layoutGroup);
}
