/*
 * Fills one slot card from a SlotPlace and passes the player's choice to UIMain. Init stores the
 * place, UpdateInit derives the farm id and isAddPlant from it, and OnBtnAddPlant later reads all
 * three, so a card has to be filled before its button means anything.
 */
#include "farm/planting/UIItemChoseLand.h"

#include "core/startup/UIMain.h"
#include "engine/scene/Wiring.h"
#include "farm/planting/PlantingParts.h"

void UIItemChoseLand::Awake() {
    engine::Wiring(*this)
        .Need("boxThis", boxThis)
        .Need("txtLocation", txtLocation)
        .Need("txtPot", txtPot)
        .Need("btnAddPlant", btnAddPlant);
    btnAddPlant->onClick.AddListener(*this, &UIItemChoseLand::OnBtnAddPlant);
}

void UIItemChoseLand::Init(int index, const SlotPlace& place) {
    UIBaseItem::Show(index);
    data = place;
    UpdateInit(place);
}

void UIItemChoseLand::UpdateInit(const SlotPlace& place) {
    if (txtLocation) txtLocation->setText(place.Location());
    Id = place.farmId;
    // Hidden first because a card can be filled again: a free slot would otherwise keep the pots
    // of an earlier farm.
    if (auto* holder = PotHolder()) holder->SetActive(false);
    isAddPlant = place.isFarm;
    if (isAddPlant) UpdateTools(place);
    UpdateTypes(place);
}

void UIItemChoseLand::UpdateTools(const SlotPlace& place) {
    if (!place.hasPots || !txtPot) return;
    txtPot->setText(std::to_string(place.pots));
    if (auto* holder = PotHolder()) holder->SetActive(true);
    // The number sits inside the badge, so one pot shows the holder without a number and two show
    // it with "2".
    if (auto* badge = PotBadge()) badge->SetActive(place.pots > 1);
}

void UIItemChoseLand::UpdateTypes(const SlotPlace& place) {
    PlantingParts::FillElementIcons(typeList, place.elements);
}

void UIItemChoseLand::OnBtnAddPlant() {
    if (!UIMain::Instance) return;
    // A farm id is passed on only for an existing farm; a free slot is told by its land.
    UIMain::Instance->ShowAddPlant(isAddPlant, data.landId, isAddPlant ? Id : std::string());
}

engine::GameObject* UIItemChoseLand::PotBadge() const {
    return txtPot ? txtPot->gameObject().parent() : nullptr;
}

engine::GameObject* UIItemChoseLand::PotHolder() const {
    auto* badge = PotBadge();
    return badge ? badge->parent() : nullptr;
}
