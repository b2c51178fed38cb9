/*
 * Lets the player pick an amount of water and sends it to the backend. The input field itself
 * holds the amount: the buttons and the end of an edit rewrite its text, and Amount parses it
 * again whenever it is needed. Show has to run first, since it stores the water that serves as the
 * upper limit. After a successful reply the world tree screen plays the effect and reloads its
 * figures.
 */
#include "farm/worldtree/UIPopupconfirmGiveWater.h"

#include "core/foundation/StringExtension.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/WorldTreeServices.h"
#include "core/startup/UIMain.h"
#include "core/ui/UINotice.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "farm/worldtree/UIScreenWorldTree.h"

void UIPopupconfirmGiveWater::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("inputNum", inputNum)
        .Need("txtTotalWater", txtTotalWater)
        .Need("btnMax", btnMax)
        .Need("btnMin", btnMin);
}

std::optional<int> UIPopupconfirmGiveWater::Amount() const {
    if (!inputNum) return std::nullopt;
    return StringExtension::ToInt(inputNum->text());
}

void UIPopupconfirmGiveWater::Show(const WorldTreeData& data, std::int32_t water) {
    json = data;
    yourTotalWater = water;
    if (txtTotalWater) txtTotalWater->setText("You have: " + std::to_string(water));
    // The text is set without notification, so the field's own listeners do not run; that is why
    // UpdateImgMinMax is called by hand after such a change.
    if (inputNum) inputNum->SetTextWithoutNotify(std::to_string(minWater));
    UpdateImgMinMax();
    UIBasePopup::Show();
}

void UIPopupconfirmGiveWater::OnBtnMin() {
    if (inputNum) inputNum->SetTextWithoutNotify(std::to_string(minWater));
    UpdateImgMinMax();
}

void UIPopupconfirmGiveWater::OnBtnMax() {
    if (inputNum) inputNum->SetTextWithoutNotify(std::to_string(yourTotalWater));
    UpdateImgMinMax();
}

void UIPopupconfirmGiveWater::OnInputNumEnd(const std::string&) {
    const auto read = Amount();
    // An entry that is no whole number stays for Confirm to refuse.
    if (read && inputNum) {
        // Both tests use the number as it was typed, not the corrected text. With 100 water, 7
        // becomes 20, 500 becomes 100 and 60 stays.
        const int a = *read;
        if (a < minWater) inputNum->SetTextWithoutNotify(std::to_string(minWater));
        if (a > yourTotalWater) inputNum->SetTextWithoutNotify(std::to_string(yourTotalWater));
    }
    UpdateImgMinMax();
}

void UIPopupconfirmGiveWater::SetLook(engine::ui::Button* button, bool active) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>())
        image->setSprite(active ? imgAc : imgDis);
}

void UIPopupconfirmGiveWater::UpdateImgMinMax() {
    // An unreadable or missing amount counts as 0 and so gets the Min look. With 100 water, 20
    // marks Min, 50 marks neither button and 100 marks Max. The Min case is tested first, so a
    // player with exactly 20 water sees Min marked and not Max.
    const int a = Amount().value_or(0);
    if (a > minWater) {
        SetLook(btnMin.get(), false);
        SetLook(btnMax.get(), a >= yourTotalWater);
    } else {
        SetLook(btnMin.get(), true);
        SetLook(btnMax.get(), false);
    }
}

void UIPopupconfirmGiveWater::OnBtnConfirm() {
    const auto amount = Amount();
    // The field is parsed again here because an entry that is no number passes through
    // OnInputNumEnd unchanged. A refusal returns without hiding the popup, so the player can
    // correct the amount.
    if (!amount || *amount < 1) {
        auto* root = UIMain::Instance.get();
        if (root && root->uiToast)
            root->uiToast->Show(kBadAmountTitle, kBadAmount, UINotice::TypeNotice::Info);
        return;
    }
    WorldTreeServices::RequestGiveWater(
        *amount, engine::WhileAlive(*this, &UIPopupconfirmGiveWater::GiveWaterSuccess), nullptr);
}

void UIPopupconfirmGiveWater::GiveWaterSuccess(const std::string& reply) {
    // The popup closes before the reply is opened, so it also goes away when the backend answers
    // with an error, which then shows as a toast.
    Hide();
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    auto* root = UIMain::Instance.get();
    auto* screen = root ? root->uiScreenWorldTree.get() : nullptr;
    if (!screen) return;
    screen->EffectGiveWater(Amount().value_or(0));
    // Two requests are needed because the tree's totals and the player's remaining water come from
    // different replies.
    screen->RequestUpdateDataWorldTree();
    screen->RequestMyTools();
}
