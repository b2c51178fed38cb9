/*
 * Asks a question and runs the stored action on confirm. Show stores the texts, the action and the
 * closing rule before it opens the popup; both button handlers end in Hide, which obeys that rule.
 */
#include "core/ui/UINotifyConfirm.h"
#include "engine/scene/Wiring.h"

void UINotifyConfirm::Show(const std::string& title, const std::string& des,
                           std::function<void()> callbackConfirm, bool isShowCancel,
                           bool isHideWhenClick) {
    if (txtTitle) txtTitle->setText(title);
    if (txtDes) txtDes->setText(des);
    this->isHideWhenClick = isHideWhenClick;
    this->callbackConfirm = std::move(callbackConfirm);
    // Set on every call, so a cancel button hidden for one question returns for the next.
    if (btnCancel) btnCancel->SetActive(isShowCancel);
    UIBasePopup::Show();
}

void UINotifyConfirm::Hide() {
    if (isHideWhenClick) UIBasePopup::Hide();
}

void UINotifyConfirm::OnBtnConfirm() {
    // A copy: the action may show this popup again with a new one.
    if (auto action = callbackConfirm) action();
    Hide();
}

void UINotifyConfirm::OnbtnCancel() {
    Hide();
}

void UINotifyConfirm::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("txtTitle", txtTitle)
        .Need("txtDes", txtDes)
        .Need("btnCancel", btnCancel);
}
