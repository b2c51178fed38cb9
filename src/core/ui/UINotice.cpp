#include "core/ui/UINotice.h"

#include "core/startup/UIMain.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/LayoutRebuilder.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

void UINotice::Show(const std::string& title, const std::string& description,
                    TypeNotice typeNotice) {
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
    engine::Ref<UINotice> self(this);
    if (UIMain* root = UIMain::Instance.get()) {
        root->UpdateCanvas(
            [self] {
                if (self) self->RebuildLayout();
            },
            -1);
    }
    StopAllRoutines();
    StartRoutine(AutoHide());
}

void UINotice::Hide() {
    if (box) Tweens::KillTarget(box->gameObject());
    if (csGroup) {
        Tweens::KillTarget(*csGroup);
        Tweens::Fade(*csGroup, 0, kDuration).SetEase(Ease::OutCirc);
    }
    engine::Ref<engine::GameObject> self(&gameObject());
    if (box) {
        Tweens::AnchorPosX(*box, kHiddenX, kDuration).SetEase(Ease::OutCirc).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    } else {
        gameObject().SetActive(false);
    }
}

engine::Routine UINotice::AutoHide() {
    co_await engine::WaitSeconds(kAutoHide);
    Hide();
}

void UINotice::RebuildLayout() {
    if (!layoutGroup) return;
    if (auto* rect = engine::ui::RectTransform::Of(layoutGroup->gameObject()))
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
