/*
 * Shows one land as a card and runs its buttons. Init fills the card from a LandRecord for a given
 * screen mode, while InitDefault turns the same card into the claim card; both have to undo what
 * the other left, since cards are reused. Select and Change go to the owning screen, whereas
 * cleaning and claiming send a request whose successful reply is handled by a card or screen
 * method. The stored mode and record decide what a press does.
 */
#include "farm/planting/UIItemLandSetup.h"

#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/resources/ResourcesController.h"
#include "core/startup/UIMain.h"
#include "core/ui/UINotifyConfirm.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "farm/planting/PlantingParts.h"
#include "farm/planting/UIScreenCreateFarm.h"

namespace {

// Binds a press only if the object exists and carries a Button; otherwise the card works on
// without that action.
void OnPress(engine::GameObject* object, UIItemLandSetup& card, void (UIItemLandSetup::*member)()) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::ui::Button>())
        button->onClick.AddListener(card, member);
}

}  // namespace

void UIItemLandSetup::Awake() {
    engine::Wiring(*this)
        .Need("txtStatus", txtStatus)
        .Need("txtId", txtId)
        .Need("txtLocation", txtLocation)
        .Need("txtPlants", txtPlants)
        .Need("txtMotherTree", txtMotherTree)
        .Need("txtButton", txtButton)
        .Need("imgButton", imgButton)
        .Need("imgRarity", imgRarity)
        .Need("btnRemove", btnRemove)
        .Need("btnClaim", btnClaim);
    rect = engine::ui::RectTransform::Of(gameObject());
    // A pooled copy starts without listeners: each card binds its own buttons.
    OnPress(imgButton ? &imgButton->gameObject() : nullptr, *this, &UIItemLandSetup::OnBtnSelect);
    OnPress(btnRemove.get(), *this, &UIItemLandSetup::OnBtnRemove);
    OnPress(btnClaim.get(), *this, &UIItemLandSetup::OnBtnClaim);
}

// The object around a text, switched on and off so that its background goes with it; null when the
// text is missing.
engine::GameObject* UIItemLandSetup::Holder(const engine::Ref<engine::ui::Text>& text) const {
    return text ? text->gameObject().parent() : nullptr;
}

void UIItemLandSetup::Init(TypeItemAsset mode, int newIndex, const LandRecord& record,
                           UIScreenCreateFarm* screen) {
    UIBaseItem::Show(newIndex);
    // The card may have been the claim card before.
    if (btnClaim) btnClaim->SetActive(false);
    // Mode and record are stored before the updates below, because UpdateStatus branches on
    // typeItemAsset.
    typeItemAsset = mode;
    index = newIndex;
    data = record;
    uiScreenCreateFarm = screen;
    engine::Log::Info("Init LandSetup:" + record.IdText());
    if (imgRarity) {
        // A land whose number reads "0" gets no rarity frame, so no sprite is looked up for it.
        const bool framed = record.IdText() != "0";
        imgRarity->gameObject().SetActive(framed);
        if (framed) imgRarity->setSprite(ResourcesController::Instance().GetSpriteRarityLand(record.rarity));
    }
    if (txtId) txtId->setText("#" + record.IdText());
    if (auto* holder = Holder(txtId)) holder->SetActive(!record.isDefaultLand);
    UpdateStatus(record);
    UpdateType(TypeButton::Normal);
    UpdateTypes(record);
    UpdateNumPlantsMotherTree(record);
    if (txtLocation) {
        txtLocation->setText(record.Location());
        // Shown again a frame later, so that its layout is worked out anew.
        txtLocation->gameObject().SetActive(false);
        StartRoutine(ShowLocationNextFrame());
    }
}

// Waits one frame and then checks the text again, as it may be gone by then.
engine::Routine UIItemLandSetup::ShowLocationNextFrame() {
    co_await engine::NextFrame();
    if (txtLocation) txtLocation->gameObject().SetActive(true);
}

// Builds the claim card without a record, setting each part directly instead of through
// UpdateStatus. Asset mode also makes OnBtnSelect return at once, and the capacity texts are
// fixed.
void UIItemLandSetup::InitDefault() {
    UIBaseItem::Show(0);
    if (btnClaim) btnClaim->SetActive(true);
    index = 0;
    typeItemAsset = TypeItemAsset::Asset;
    data = LandRecord{};
    if (imgRarity) imgRarity->gameObject().SetActive(false);
    if (auto* holder = Holder(txtId)) holder->SetActive(false);
    if (btnRemove) btnRemove->SetActive(false);
    ShowSelect(false);
    HideStatusLabel();
    PlantingParts::FillElementIcons(typeList, {});
    if (txtLocation) {
        txtLocation->setText("0,0");
        // Init switches the location off for a frame, so a card reused within that frame needs it
        // switched on here.
        txtLocation->gameObject().SetActive(true);
    }
    if (txtPlants) txtPlants->setText("0/5");
    if (txtMotherTree) txtMotherTree->setText("0/1");
}

void UIItemLandSetup::SetStatusLabel(const std::string& text) {
    if (txtStatus) txtStatus->setText(text);
    if (auto* holder = Holder(txtStatus)) holder->SetActive(true);
}

void UIItemLandSetup::HideStatusLabel() {
    if (auto* holder = Holder(txtStatus)) holder->SetActive(false);
}

void UIItemLandSetup::ShowSelect(bool shown) {
    if (imgButton) imgButton->gameObject().SetActive(shown);
}

bool UIItemLandSetup::ShowsSelect() const {
    return imgButton && imgButton->gameObject().activeSelf();
}

// Picks button and label from mode and status. Outside SetupFarm, status 2 offers the remove
// button, 1 shows "For Sale" and 0 shows neither. In SetupFarm, 0 and 2 both offer Select, while 1
// shows the label instead. The remove button is hidden first, so that only the one case that needs
// it turns it on.
void UIItemLandSetup::UpdateStatus(const LandRecord& record) {
    if (btnRemove) btnRemove->SetActive(false);
    const auto status = record.Status();
    if (typeItemAsset != TypeItemAsset::SetupFarm) {
        engine::Log::Info("UpdateStatus:" + record.IdText() + " : " + std::to_string(status));
        if (status == 2) {
            if (btnRemove) btnRemove->SetActive(true);
            ShowSelect(false);
            HideStatusLabel();
        } else if (status == 1) {
            ShowSelect(false);
            SetStatusLabel("For Sale");
        } else if (status == 0) {
            ShowSelect(false);
            HideStatusLabel();
        }
        return;
    }
    if (status == 0 || status == 2) {
        ShowSelect(true);
        HideStatusLabel();
    } else if (status == 1) {
        ShowSelect(false);
        SetStatusLabel("For Sale");
    }
}

// Sets the look and meaning of the button, not whether it is shown. Selected differs from Normal
// by its tint alone, while Change swaps sprite and caption. Init resets the kind to Normal, so
// another kind has to be set after Init.
void UIItemLandSetup::UpdateType(TypeButton kind) {
    typeButton = kind;
    if (imgButton) {
        imgButton->setColor(kind == TypeButton::Selected ? kSelectedTint : engine::Color::White());
        imgButton->setSprite(kind == TypeButton::Change ? sprBtnBlack : sprBtnGreen);
    }
    if (txtButton) txtButton->setText(kind == TypeButton::Change ? "Change" : "Select");
}

void UIItemLandSetup::UpdateTypes(const LandRecord& record) {
    PlantingParts::FillElementIcons(typeList, record.elements);
}

void UIItemLandSetup::UpdateNumPlantsMotherTree(const LandRecord& record) {
    if (txtPlants) txtPlants->setText(record.PlantsText());
    if (txtMotherTree) txtMotherTree->setText(record.MotherTreeText());
}

void UIItemLandSetup::OnBtnSelect() {
    if (typeItemAsset != TypeItemAsset::SetupFarm || !uiScreenCreateFarm) return;
    const auto status = data.Status();
    // The same statuses for which UpdateStatus shows the button in this mode; a land for sale does
    // nothing even if a press arrives.
    if (status != 0 && status != 2) return;
    // The chosen-land card asks to pick again and needs no record; a card in the list hands over
    // its own.
    if (typeButton == TypeButton::Change) {
        uiScreenCreateFarm->ChangeLand();
    } else {
        uiScreenCreateFarm->SelectedLand(data);
    }
}

void UIItemLandSetup::OnBtnRemove() {
    if (!UIMain::Instance || !UIMain::Instance->uiNotifyConfirm) return;
    // Copied here and captured by value: if the card is filled with another land while the
    // question is open, the answer still concerns the land that was pressed. Without a landId the
    // displayed number is used.
    const std::string landId = data.landId ? std::to_string(*data.landId) : data.IdText();
    UIMain::Instance->uiNotifyConfirm->Show(
        "Stop Farming",
        "You are cleaning all items from every slot of this land. Are you sure?",
        engine::WhileAlive(*this,
                           [landId](UIItemLandSetup& card) {
                               FarmingServices::RequestDeactiveLand(
                                   landId,
                                   engine::WhileAlive(card, &UIItemLandSetup::DeactiveLandSuccess),
                                   nullptr);
                           }),
        true, true);
}

// Ends early when the envelope does not open, so neither the success message nor the reload
// follows a failed reply. On success the card leaves its own fields alone and has the assets
// screen request the lands again.
void UIItemLandSetup::DeactiveLandSuccess(const std::string& reply) {
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    PlantingParts::Toast("Success", "You've clean the land successfully", UINotice::TypeNotice::Success);
    if (UIMain::Instance && UIMain::Instance->uiScreenAssets) {
        UIMain::Instance->uiScreenAssets->RequestLoadMyLands();
    }
}

void UIItemLandSetup::OnBtnClaim() {
    if (!UIMain::Instance || !UIMain::Instance->uiScreenAssets) return;
    // The reply is bound to the assets screen and not to this card, so handling it does not depend
    // on the claim card still being there.
    FarmingServices::RequestClaimDefaultLand(engine::WhileAlive(
        *UIMain::Instance->uiScreenAssets, &UIScreenCreateFarm::ClaimDefaultLandSuccess));
}
