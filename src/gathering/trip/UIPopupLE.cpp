#include "gathering/trip/UIPopupLE.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"

void UIPopupLE::Show(int leUser, const std::string& notice, std::function<void()> action) {
    UIBasePopup::Show();
    if (txtNotify) txtNotify->setText(notice);
    if (txtLE) {
        txtLE->gameObject().SetActive(leUser != kNoAmount);
        txtLE->setText(std::to_string(leUser));
    }
    callback = std::move(action);
}

void UIPopupLE::OnBtnAccept() {
    // A copy: the action may show this popup again with a new one.
    if (auto action = callback) action();
    Hide();
}

void UIPopupLE::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this).Need("txtNotify", txtNotify).Need("txtLE", txtLE);
}
