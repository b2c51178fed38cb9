/*
 * Shows a closed box, swaps it for an open one after a delay and reveals the gifts named in the
 * content. Show resets the view and starts the Opening routine, which reads the stored content
 * later; OnBtnClaim hides the popup and then runs the caller's action once.
 */
#include "farm/shop/UIBuySunBox.h"

#include "core/net/ReplyEnvelope.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Tweens = engine::Tweens;

void UIBuySunBox::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("skeGift", skeGift)
        .Need("rectGift", rectGift)
        .Need("rectOpen", rectOpen);
}

bool UIBuySunBox::GiftShown(const nlohmann::ordered_json& content, const std::string& key) {
    if (!content.is_object() || !content.contains(key)) return false;
    const std::string value = ReplyEnvelope::Text(content, key);
    return !value.empty() && value != "false" && value != "null";
}

void UIBuySunBox::Show(const nlohmann::ordered_json& content, std::function<void()> afterClosing) {
    UIBasePopup::Show();
    callbackComplete = std::move(afterClosing);
    for (auto& gift : giftList)
        if (gift) gift->SetActive(false);
    if (rectGift) rectGift->gameObject().SetActive(true);
    if (rectOpen) rectOpen->gameObject().SetActive(false);
    // Kept as a copy because Opening reads it 2.2 s later, when the caller's object may be gone.
    data = content;
    if (skeGift) skeGift->Play();
    // A run left over from an earlier Show would open the new box too soon: reopened after 1 s, it
    // would open 1.2 s later instead of 2.2 s.
    if (opening_) StopRoutine(opening_);
    opening_ = StartRoutine(Opening());
}

engine::Routine UIBuySunBox::Opening() {
    co_await engine::WaitSeconds(kOpenSeconds);
    if (rectGift) rectGift->gameObject().SetActive(false);
    if (rectOpen) rectOpen->gameObject().SetActive(true);
    // The loop does not wait between slots, so the gifts shown all start growing together.
    for (std::size_t i = 0; i < giftList.size(); ++i) {
        auto* gift = giftList[i].get();
        if (!gift || !GiftShown(data, gift->name())) continue;
        auto* rect = i < rectGiftList.size() ? rectGiftList[i].get() : nullptr;
        auto* group = i < cvGroupGiftList.size() ? cvGroupGiftList[i].get() : nullptr;
        auto* text = i < txtGiftList.size() ? txtGiftList[i].get() : nullptr;
        if (rect) rect->setLocalScale({0, 0, 0});
        if (group) group->setAlpha(0);
        gift->SetActive(true);
        if (text) text->setText(ReplyEnvelope::Text(data, gift->name()) + "x");
        if (rect) Tweens::Scale(*rect, 1.f, kGiftSeconds).SetEase(engine::Ease::OutCirc);
        if (group) Tweens::Fade(*group, 1, kGiftSeconds).SetEase(engine::Ease::OutCirc);
    }
    opening_ = {};
}

void UIBuySunBox::OnBtnClaim() {
    Hide();
    if (callbackComplete) {
        // The action may open this popup again with a new one.
        auto action = std::move(callbackComplete);
        // A moved-from std::function has no specified content, so it is cleared explicitly before
        // the action can set a new one.
        callbackComplete = nullptr;
        action();
    }
}
