/*
 * Fills one plant card from a record and passes a tap on it to the screen that owns it. Init is
 * the entry for every fill: it blanks the picture, takes a built-in sprite or starts a download,
 * then writes the texts and status. Both picture paths end in ComeIntoView, at once for a built-in
 * sprite and by callback for a download. The mode kept by Init decides whether the card offers its
 * button or its status label, and the record kept there is what a tap hands over.
 */
#include "farm/planting/UIItemPlantSetup.h"

#include "core/resources/ResourcesController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "farm/planting/SetupCardLook.h"
#include "farm/planting/UIScreenCreateFarm.h"

void UIItemPlantSetup::Awake() {
    engine::Wiring(*this)
        .Need("txtStatus", txtStatus)
        .Need("cvGroupPlant", cvGroupPlant)
        .Need("boxPlant", boxPlant)
        .Need("txtId", txtId)
        .Need("txtLe", txtLe)
        .Need("imgType", imgType)
        .Need("imgPlant", imgPlant)
        .Need("imgRarity", imgRarity)
        .Need("imgButton", imgButton);
    rect = engine::ui::RectTransform::Of(gameObject());
    // Attached here and not in Init, because Init can run many times on one card and would add a
    // further listener each time, so one tap would plant more than once.
    if (auto* button = imgButton->gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener(*this, &UIItemPlantSetup::OnBtnSelect);
}

void UIItemPlantSetup::Init(TypeItemAsset mode, int index, std::int64_t type,
                            const PlantRecord& record, UIScreenCreateFarm* screen) {
    UIBaseItem::Show(index);
    typeItemAsset = mode;
    // A download still running for the record this view showed before must not land here.
    StopAllRoutines();
    pictureShown_ = false;
    SetupCardLook::HidePicture(cvGroupPlant.get(), boxPlant.get());
    auto& registry = ResourcesController::Instance();
    auto* picture = imgPlant.get();
    // Type 2 tries a built-in sprite by picture name first and needs no request when it finds one;
    // on a miss it downloads and shrinks the image to 0.2. Each path sets the scale, since a card
    // filled earlier still carries the scale of its last record.
    if (type == 2) {
        if (auto tree = registry.GetMotherTree(record.PictureName())) {
            if (picture) {
                picture->transform().setLocalScale({1, 1, 1});
                picture->setSprite(std::move(tree));
                picture->SetNativeSize();
            }
            ComeIntoView();
        } else {
            if (picture) picture->transform().setLocalScale({kDownloadedTreeScale, kDownloadedTreeScale, 1});
            StartRoutine(registry.DownloadImage(record.iconUrl, imgPlant,
                                                engine::WhileAlive(*this, &UIItemPlantSetup::ComeIntoView)));
        }
    } else {
        if (picture) picture->transform().setLocalScale({1, 1, 1});
        StartRoutine(registry.DownloadImage(record.iconUrl, imgPlant,
                                            engine::WhileAlive(*this, &UIItemPlantSetup::ComeIntoView)));
    }
    data = record;
    uiScreenCreateFarm = screen;
    if (imgType) imgType->setSprite(registry.GetSpriteType(record.element));
    // A record without plantId asks for the rarity sprite of id 0.
    if (imgRarity) imgRarity->setSprite(registry.GetSpriteRarity(record.plantId.value_or(0)));
    if (txtId) txtId->setText(record.plantIdText);
    if (txtLe) txtLe->setText(record.InfoLe());
    UpdateStatus(record);
}

void UIItemPlantSetup::ComeIntoView() {
    pictureShown_ = true;
    SetupCardLook::ShowPicture(cvGroupPlant.get(), boxPlant.get());
}

void UIItemPlantSetup::UpdateStatus(const PlantRecord& record) {
    auto* holder = txtStatus ? txtStatus->gameObject().parent() : nullptr;
    const bool assets = typeItemAsset == TypeItemAsset::Asset;
    // Button and label exclude each other: outside the assets copy the label's holder is switched
    // off and the status isn't read.
    if (imgButton) imgButton->gameObject().SetActive(!assets);
    if (!assets) {
        if (holder) holder->SetActive(false);
        return;
    }
    // A record without "status" has no label.
    const auto status = record.status.value_or(0);
    if (status == 0 && holder) holder->SetActive(false);
    if (status == 1 || status == 2) {
        if (txtStatus) txtStatus->setText(status == 1 ? "For Sale" : "Farming");
        if (holder) holder->SetActive(true);
    }
}

void UIItemPlantSetup::OnBtnSelect() {
    engine::Log::Info("OnBtnSelect:" + TypeItemAssetName(typeItemAsset) + " : " +
                      (data.status ? std::to_string(*data.status) : std::string("null")));
    if (uiScreenCreateFarm) uiScreenCreateFarm->RequestCreateFarm(data);
}
