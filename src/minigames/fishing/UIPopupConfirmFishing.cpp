#include "minigames/fishing/UIPopupConfirmFishing.h"

#include "engine/scene/Wiring.h"
#include "minigames/fishing/FishingTexts.h"

void UIPopupConfirmFishing::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this).Need("txtNotify", txtNotify);
}

void UIPopupConfirmFishing::Show(int leUser, int priceFishing, std::function<void()> onAccept) {
    if (txtNotify) txtNotify->setText(FishingTexts::ConfirmText(leUser, priceFishing));
    callback = std::move(onAccept);
    UIBasePopup::Show();
}

void UIPopupConfirmFishing::OnBtnAccept() {
    // Taken before it runs: a second press while the popup closes casts nothing.
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run();
    Hide();
}
