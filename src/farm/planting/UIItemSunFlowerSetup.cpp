/*
 * Fills one sunflower card and passes a tap on it to the owning screen. Init stores the mode,
 * screen and record first, then sets one of two built-in sprites and the texts, and ends in
 * UpdateStatus, which reads the stored mode. Nothing is downloaded, so the card is complete when
 * Init returns.
 */
#include "farm/planting/UIItemSunFlowerSetup.h"

#include "core/resources/ResourcesController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "farm/planting/SetupCardLook.h"
#include "farm/planting/UIScreenCreateFarm.h"

void UIItemSunFlowerSetup::Awake() {
    engine::Wiring(*this)
        .Need("txtStatus", txtStatus)
        .Need("cvGroupPlant", cvGroupPlant)
        .Need("boxPlant", boxPlant)
        .Need("txtLe", txtLe)
        .Need("txtInfo", txtInfo)
        .Need("imgPlant", imgPlant)
        .Need("imgButton", imgButton);
    rect = engine::ui::RectTransform::Of(gameObject());
    if (auto* button = imgButton->gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener(*this, &UIItemSunFlowerSetup::OnBtnSelect);
}

void UIItemSunFlowerSetup::Init(TypeItemAsset mode, int index, const SunflowerRecord& record,
                                UIScreenCreateFarm* screen) {
    UIBaseItem::Show(index);
    typeItemAsset = mode;
    uiScreenCreateFarm = screen;
    data = record;
    SetupCardLook::HidePicture(cvGroupPlant.get(), boxPlant.get());
    const auto& registry = ResourcesController::Instance();
    // The picture is hidden and shown again within this one call, as both sprites are at hand.
    // There is no routine to stop when the card is filled again.
    if (imgPlant) {
        imgPlant->setSprite(record.IsSapling() ? registry.spriteSunflowerSapling
                                               : registry.spriteSunflowerMama);
        imgPlant->SetNativeSize();
    }
    SetupCardLook::ShowPicture(cvGroupPlant.get(), boxPlant.get());
    if (txtInfo) txtInfo->setText(record.InfoUsages());
    if (txtLe) txtLe->setText(record.InfoLe());
    UpdateStatus();
}

void UIItemSunFlowerSetup::UpdateStatus() {
    if (imgButton) imgButton->gameObject().SetActive(typeItemAsset != TypeItemAsset::Asset);
    // Sunflowers show no status in any mode, so the holder is switched off even in the assets
    // copy.
    if (auto* holder = txtStatus ? txtStatus->gameObject().parent() : nullptr) holder->SetActive(false);
}

void UIItemSunFlowerSetup::OnBtnSelect() {
    // The assets copy already hides the button; this test also keeps a direct call from planting
    // there.
    if (typeItemAsset == TypeItemAsset::Asset || !uiScreenCreateFarm) return;
    uiScreenCreateFarm->RequestCreateFarmSunflower(data);
}
