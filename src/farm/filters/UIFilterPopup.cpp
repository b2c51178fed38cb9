/*
 * Collects the plant filter choice and writes it into the shared UserModel as three texts, then
 * runs the callback that Show stored. Show hands this popup to both rows as their delegate, and
 * Hide takes it away again, so UpdateView serves the rows while the popup is open. Opening and
 * closing are tweens on the box and its two canvas groups, and both first stop whatever motion is
 * still running.
 */
#include "farm/filters/UIFilterPopup.h"

#include <cctype>

#include "core/foundation/NFT_Type.h"
#include "core/player/UserModel.h"
#include "core/ui/SoundController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/market/Rarity.h"

namespace Dravik::Tessel {

using engine::Ease;
using Filter::FilterValue;
namespace Tweens = engine::Tweens;

void UIFilterPopup::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("typeFilter", typeFilter)
        .Need("rarityFilter", rarityFilter)
        .Need("idFilter", idFilter);
}

// Without this, a Show soon after a Hide would leave two tweens pulling the same position or alpha
// towards different ends.
void UIFilterPopup::KillMotion() {
    if (box) Tweens::KillTarget(box->gameObject());
    if (csGroupBox) Tweens::KillTarget(*csGroupBox);
    if (csGroupBg) Tweens::KillTarget(csGroupBg->gameObject());
}

void UIFilterPopup::Show(std::function<void()> action) {
    isShow = true;
    callback = std::move(action);
    // The start pose is set before anything becomes active, so the popup does not flash at its
    // final place before the tweens begin.
    if (csGroupBg) csGroupBg->setAlpha(0);
    if (csGroupBox) csGroupBox->setAlpha(0);
    if (box) box->setAnchoredPosition({0, kBoxLow});
    if (csGroupBg) csGroupBg->gameObject().SetActive(true);
    gameObject().SetActive(true);
    KillMotion();
    if (box) Tweens::AnchorPosY(*box, 0, kMoveTime).SetEase(Ease::OutQuad);
    if (csGroupBg) Tweens::Fade(*csGroupBg, 1, kFadeTime).SetEase(Ease::OutCirc);
    if (csGroupBox) Tweens::Fade(*csGroupBox, 1, kFadeTime).SetEase(Ease::OutCirc);
    if (typeFilter) {
        // The delegate goes in before the data, so an item that asks for its picture while the row
        // fills can already reach UpdateView.
        typeFilter->SetDelegate(this);
        typeFilter->InitData(Filter::AllValues<NFT_Type>());
    }
    if (rarityFilter) {
        rarityFilter->SetDelegate(this);
        rarityFilter->InitData(Filter::AllValues<Rarity>());
    }
}

void UIFilterPopup::Hide() {
    if (typeFilter) typeFilter->ClearDelegate();
    if (rarityFilter) rarityFilter->ClearDelegate();
    SoundController::Instance().PlaySoundOneShootMul(EnumSound::GameUI_closepopup);
    isShow = false;
    KillMotion();
    if (box) {
        // The popup has to stay active while the box sinks, so it is switched off when the move
        // completes. WhileAlive covers a popup destroyed within those 0.35 seconds. Without a box
        // there is no move to wait for, and it closes at once.
        Tweens::AnchorPosY(*box, kBoxLow, kMoveTime)
            .SetEase(Ease::OutCirc)
            .OnComplete(engine::WhileAlive(
                gameObject(), [](engine::GameObject& popup) { popup.SetActive(false); }));
    } else {
        gameObject().SetActive(false);
    }
    if (csGroupBg) csGroupBg->gameObject().SetActive(false);
    if (csGroupBox) Tweens::Fade(*csGroupBox, 0, kFadeTime).SetEase(Ease::OutCirc);
}

// The kind of value held decides which table of the display config is read. With no image, config
// or matching entry the item keeps the sprite it has.
void UIFilterPopup::UpdateView(Filter::FilterItem& item, const FilterValue& value) {
    if (!item.imgView || !displayConfig) return;
    if (value.Is<NFT_Type>()) {
        if (const auto* view = displayConfig->GetFilterTypeView(value.As<NFT_Type>()))
            item.imgView->setSprite(view->view);
    } else if (value.Is<Rarity>()) {
        if (const auto* view = displayConfig->GetRarity(value.As<Rarity>()))
            item.imgView->setSprite(view->filterDisplay);
    }
}

void UIFilterPopup::OnFilterChanged(const std::vector<FilterValue>*) {}

std::string UIFilterPopup::ElementsText(const Filter::FilterReturnData& detail) {
    std::string text;
    for (const auto& value : detail.data) {
        if (!text.empty()) text += ',';
        // The cast to unsigned char matters because tolower is undefined for negative values other
        // than EOF.
        for (char c : value.name)
            text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string UIFilterPopup::RaritiesText(const Filter::FilterReturnData& detail) {
    std::string text;
    for (const auto& value : detail.data) {
        if (!text.empty()) text += ',';
        text += std::to_string(value.number);
    }
    return text;
}

void UIFilterPopup::OnBtnSave() {
    auto& user = UserModel::Instance();
    // All three texts are stored before the callback runs, so a reload started there reads the new
    // filter. A missing control stores an empty text over the earlier one.
    user.TypePlantFilter = typeFilter ? ElementsText(typeFilter->GetFilterDetail()) : "";
    user.RarityPlantFilter = rarityFilter ? RaritiesText(rarityFilter->GetFilterDetail()) : "";
    user.IdPlantFilter = idFilter ? idFilter->text() : "";
    if (callback) callback();
    Hide();
}

void UIFilterPopup::OnBtnClear() {
    if (typeFilter) typeFilter->ClearData();
    if (rarityFilter) rarityFilter->ClearData();
    if (idFilter) idFilter->setText("");
}

}  // namespace Dravik::Tessel
