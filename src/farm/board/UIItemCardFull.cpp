#include "farm/board/UIItemCardFull.h"

#include "core/effects/HarvestTweenHelper.h"
#include "core/effects/TweenTextExtension.h"
#include "core/effects/VFXSpawner.h"
#include "core/foundation/EventDispatcher.h"
#include "core/foundation/Helper.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/player/ServerTime.h"
#include "core/player/UserModel.h"
#include "core/resources/ResourcesController.h"
#include "core/startup/UIMain.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/FarmRecord.h"
#include "farm/board/UIScreenFarm.h"

namespace Tweens = engine::Tweens;
using Dravik::Tessel::UserModel;
using TypeNotice = UINotice::TypeNotice;

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

engine::GameObject* ParentOf(const engine::Component* component) {
    return component ? component->gameObject().parent() : nullptr;
}

engine::GameObject* GrandParentOf(const engine::Component* component) {
    auto* parent = ParentOf(component);
    return parent ? parent->parent() : nullptr;
}

void Toast(const std::string& title, const std::string& text, TypeNotice kind) {
    if (UIMain::Instance && UIMain::Instance->uiToast) {
        UIMain::Instance->uiToast->Show(title, text, kind);
    }
}

ResourcesController* Registry() {
    return ResourcesController::TryInstance();
}

void ShowSprite(engine::ui::Image* image, ResourcesController::SpritePtr sprite) {
    if (!image) return;
    image->setSprite(std::move(sprite));
    if (image->sprite()) image->SetNativeSize();
}

}  // namespace

void UIItemCardFull::Awake() {
    if (boxInfo) imgBoxInfo = boxInfo->gameObject().GetComponent<engine::ui::Image>();
    EventDispatcher::Instance().RegisterListener(EventID::SelectFarm, *this,
                                                 &UIItemCardFull::SelectFarm);
}

void UIItemCardFull::OnDestroy() {
    if (auto* bus = EventDispatcher::TryInstance()) {
        bus->RemoveListener(EventID::SelectFarm, *this, &UIItemCardFull::SelectFarm);
    }
}

void UIItemCardFull::OnDisable() {
    // Deactivation ends the routines; forget their handles with them.
    updateTimeHarvest = {};
    updateCancelAtEnum = {};
}

void UIItemCardFull::Init(int index, const Json& record, UIScreenFarm* board) {
    UIBaseItem::Show(index);
    data = record;
    uiScreenFarm = board;
    if (imgPlant) imgPlant->gameObject().SetActive(false);
    SetActive(glowNotice.get(), false);
    if (imgBoxInfo) imgBoxInfo->setColor(colorUnActive);
    isSelected = false;
    UpdateInit(record, false);
}

void UIItemCardFull::ResizeBox(engine::Vec2 size) {
    if (!boxThis) return;
    // The resize has an id of its own: killing by the card would also stop the card's scale-in.
    const engine::TweenId resizeId(&Id);
    Tweens::Kill(resizeId);
    Tweens::SizeDelta(*boxThis, size, kResize).SetEase(engine::Ease::Linear).SetId(resizeId);
}

void UIItemCardFull::UpdateInit(const Json& record, bool /*animate*/) {
    if (boxRemove) boxRemove->gameObject().SetActive(false);
    StopCancelCountdown();
    StopHarvestCountdown();
    if (record.is_null()) {
        if (imgPlant) imgPlant->gameObject().SetActive(true);
        ResizeBox(kSizeFarm);
        if (boxNewFarm) boxNewFarm->gameObject().SetActive(true);
        if (boxInfo) boxInfo->gameObject().SetActive(false);
        if (btnSeasonNew) {
            // Without a season picture the card keeps its own new-farm art.
            const std::string path = FarmRecord::SeasonPicturePath(UIMain::NameSeason);
            if (auto sprite = path.empty() ? nullptr : AppViews::SpriteAt(path.c_str())) {
                btnSeasonNew->setSprite(std::move(sprite));
            }
        }
        Id.clear();
        return;
    }
    if (txtLocation) txtLocation->setText(FarmRecord::Location(record));
    Id = FarmRecord::Id(record);
    if (!FarmRecord::HasPlant(record)) {
        if (imgPlant) imgPlant->gameObject().SetActive(true);
        ResizeBox(kSizeSlot);
        if (boxNewFarm) boxNewFarm->gameObject().SetActive(false);
        if (boxInfo) boxInfo->gameObject().SetActive(false);
        return;
    }
    ResizeBox(kSizeFarm);
    if (boxNewFarm) boxNewFarm->gameObject().SetActive(false);
    if (boxInfo) boxInfo->gameObject().SetActive(true);
    if (txtId) txtId->setText(FarmRecord::PlantIdText(record));
    if (txtInfoLe) txtInfoLe->setText(FarmRecord::InfoLe(record));
    if (txtLe) {
        txtLe->setText(
            Helper::FormatNumber(static_cast<int>(FarmRecord::Integer(record, "totalHarvest"))));
    }
    const Json& plant = record["plant"];
    auto* registry = Registry();
    if (plant.contains("stats")) {
        float scale = FarmRecord::Integer(plant, "type") == 1 ? 0.5f : 0.08f;
        if (imgPlant) imgPlant->transform().setLocalScale({scale, scale, 1});
        const std::string element = FarmRecord::Text(plant["stats"], "type");
        if (imgType) {
            imgType->gameObject().SetActive(true);
            if (registry) {
                ShowSprite(imgType.get(), FarmRecord::Flag(record, "hasSynergy")
                                              ? registry->GetSpriteSynergyType(element)
                                              : registry->GetSpriteType(element));
            }
        }
        if (imgRarity) {
            imgRarity->gameObject().SetActive(true);
            if (registry) {
                ShowSprite(imgRarity.get(),
                           registry->GetSpriteRarity(FarmRecord::PlantId(record).value_or(0)));
            }
        }
        const std::string url = FarmRecord::Text(plant, "iconUrl");
        if (registry && imgPlant && !url.empty()) {
            engine::Ref<engine::ui::Image> picture(imgPlant.get());
            StartRoutine(registry->DownloadImage(url, picture, [picture] {
                if (picture) picture->gameObject().SetActive(true);
            }));
        }
    } else {
        if (imgPlant) {
            imgPlant->transform().setLocalScale({0.5f, 0.5f, 1});
            if (registry) {
                ShowSprite(imgPlant.get(), FarmRecord::Integer(plant, "sunflowerId") == 1
                                               ? registry->spriteSunflowerSapling
                                               : registry->spriteSunflowerMama);
            }
            imgPlant->gameObject().SetActive(true);
        }
        if (imgType) imgType->gameObject().SetActive(false);
        if (imgRarity) imgRarity->gameObject().SetActive(false);
    }
    UpdateStatus(record);
}

void UIItemCardFull::UpdateStatus(const Json& record) {
    UpdateHasCrow(record);
    UpdateNeedWater(record);
    UpdateTools(record);
    UpdateTimeHarvest(record);
    UpdateStage(record);
}

void UIItemCardFull::UpdateHasCrow(const Json& record) {
    if (!crow) return;
    if (!FarmRecord::Flag(record, "hasCrow")) {
        crow->gameObject().SetActive(false);
        return;
    }
    const std::string id = FarmRecord::PlantIdText(record);
    const bool odd = !id.empty() && ((id.back() - '0') % 2 == 1);
    if (auto* registry = Registry()) {
        ShowSprite(crow.get(), odd ? registry->spriteCrowDuc : registry->spriteCrowCai);
    }
    crow->gameObject().SetActive(true);
}

void UIItemCardFull::UpdateNeedWater(const Json& record) {
    if (!imgLand) return;
    if (auto* registry = Registry()) {
        imgLand->setSprite(FarmRecord::Flag(record, "needWater") ? registry->spriteLandYellow
                                                                 : registry->spriteLandGreen);
    }
}

void UIItemCardFull::UpdateTools(const Json& record) {
    if (txtWater) txtWater->setText("0");
    SetActive(GrandParentOf(txtWater.get()), true);
    SetActive(GrandParentOf(txtPot.get()), false);
    if (!record.is_object() || !record.contains("activeTools") ||
        !record["activeTools"].is_array()) {
        return;
    }
    for (const auto& tool : record["activeTools"]) {
        const std::string type = FarmRecord::Text(tool, "type");
        const auto count = FarmRecord::Integer(tool, "count");
        if (type == "POT" && FarmRecord::Integer(tool, "id") == 1) {
            if (txtPot) txtPot->setText(FarmRecord::Text(tool, "count"));
            SetActive(GrandParentOf(txtPot.get()), true);
            SetActive(ParentOf(txtPot.get()), count > 1);
        } else if (type == "WATER") {
            if (txtWater) txtWater->setText(FarmRecord::Text(tool, "count"));
            SetActive(GrandParentOf(txtWater.get()), true);
        }
    }
}

void UIItemCardFull::UpdateTimeHarvest(const Json& record) {
    StopHarvestCountdown();
    auto text = FarmRecord::HarvestAreaText(record, ServerTime::GetTimeNow());
    if (imgHarvest) imgHarvest->gameObject().SetActive(!text);
    SetActive(ParentOf(txtHarvest.get()), text.has_value());
    if (!text) return;
    if (txtHarvest) txtHarvest->setText(*text);
    const bool counting =
        !FarmRecord::Flag(record, "hasCrow") && FarmRecord::Date(record, "harvestTime").has_value();
    if (counting && gameObject().activeInHierarchy()) {
        updateTimeHarvest = StartRoutine(HarvestCountdown(record));
    }
}

engine::Routine UIItemCardFull::HarvestCountdown(Json record) {
    // Counts each second. Only a countdown that reaches the harvest time while it runs asks for
    // the page and totals, once: a farm laid out already past its time (the backend still reports
    // no LE) does not ask again on every reload.
    auto harvest = FarmRecord::Date(record, "harvestTime");
    const bool crosses = harvest && harvest->SecondsSince(ServerTime::GetTimeNow()) > 0;
    while (crosses) {
        co_await engine::WaitSeconds(1);
        auto text = FarmRecord::HarvestAreaText(record, ServerTime::GetTimeNow());
        if (!text) break;
        if (txtHarvest) txtHarvest->setText(*text);
        if (harvest->SecondsSince(ServerTime::GetTimeNow()) <= 0) {
            if (uiScreenFarm) {
                uiScreenFarm->RequestLoadFarms();
                uiScreenFarm->RequestLoadFarmsStats();
            }
            break;
        }
    }
    updateTimeHarvest = {};
}

void UIItemCardFull::StopHarvestCountdown() {
    if (updateTimeHarvest) StopRoutine(updateTimeHarvest);
    updateTimeHarvest = {};
}

void UIItemCardFull::StopCancelCountdown() {
    // A step of the countdown that ends it lets the routine finish by itself.
    if (inCancelStep_) return;
    if (updateCancelAtEnum) StopRoutine(updateCancelAtEnum);
    updateCancelAtEnum = {};
}

void UIItemCardFull::UpdateStage(const Json& record) {
    SetActive(contentTool.get(), true);
    SetActive(btnRemovePlant.get(), false);
    canRemovePlant = false;
    const std::string stage = FarmRecord::Text(record, "stage");
    if (stage == "new") {
        if (txtNotice) txtNotice->setText("Add pot\n to start farming");
        SetActive(ParentOf(txtNotice.get()), true);
    } else if (stage == "farming" || stage == "paused") {
        SetActive(ParentOf(txtNotice.get()), false);
        if (FarmRecord::Date(record, "cancelAt")) StartCancelCountdown(record);
    } else if (stage == "cancelled") {
        HideInfoCancel();
    }
}

void UIItemCardFull::StartCancelCountdown(const Json& record) {
    StopCancelCountdown();
    cancelEnded_ = false;
    UpdateCancelAt(record);
    if (!cancelEnded_ && gameObject().activeInHierarchy()) {
        updateCancelAtEnum = StartRoutine(CancelCountdown(record));
    }
}

engine::Routine UIItemCardFull::CancelCountdown(Json record) {
    while (!cancelEnded_) {
        co_await engine::WaitSeconds(1);
        inCancelStep_ = true;
        UpdateCancelAt(record);
        inCancelStep_ = false;
    }
    updateCancelAtEnum = {};
}

void UIItemCardFull::UpdateCancelAt(const Json& record) {
    if (txtNotice) txtNotice->setText("Add pot\n to resume farming\n");
    SetActive(ParentOf(txtNotice.get()), true);
    auto cancelAt = FarmRecord::Date(record, "cancelAt");
    // An unreadable date counts as absent: the farm is shown as cancelled at once.
    double left = cancelAt ? cancelAt->SecondsSince(ServerTime::GetTimeNow()) : 0;
    if (left <= 0) {
        HideInfoCancel();
        return;
    }
    if (txtNotice) {
        txtNotice->setText(txtNotice->text() +
                           Helper::ConvertSecondsToTimeSecond(FarmRecord::WholeSeconds(left)));
    }
}

void UIItemCardFull::HideInfoCancel() {
    cancelEnded_ = true;
    StopCancelCountdown();
    if (txtNotice) txtNotice->setText("\n\n00:00");
    SetActive(ParentOf(txtNotice.get()), true);
    SetActive(ParentOf(txtHarvest.get()), false);
    StopHarvestCountdown();
    if (FarmRecord::Integer(data, "totalHarvest") <= 0) {
        if (imgHarvest) imgHarvest->gameObject().SetActive(false);
        SetActive(btnRemovePlant.get(), true);
        canRemovePlant = true;
    } else if (imgHarvest) {
        imgHarvest->gameObject().SetActive(true);
    }
    SetActive(contentTool.get(), false);
}

void UIItemCardFull::SetSelected(bool selected) {
    isSelected = selected;
    SetActive(glowNotice.get(), selected);
    if (imgBoxInfo) imgBoxInfo->setColor(selected ? colorActive : colorUnActive);
}

void UIItemCardFull::OnBtnSelect() {
    SetSelected(!isSelected);
    EventDispatcher::Instance().PostEvent(
        EventID::SelectFarm,
        isSelected ? std::any(this) : std::any(static_cast<UIItemCardFull*>(nullptr)));
}

void UIItemCardFull::SelectFarm(const std::any& payload) {
    const auto* card = std::any_cast<UIItemCardFull*>(&payload);
    const bool same = card && *card && (*card)->HasRecord() && HasRecord() &&
                      FarmRecord::Id((*card)->data) == FarmRecord::Id(data);
    SetSelected(same);
}

bool UIItemCardFull::ShowsHarvestSign() const {
    return imgHarvest && imgHarvest->gameObject().activeInHierarchy();
}

void UIItemCardFull::OnBtnHarvest() {
    if (UIMain::Instance) UIMain::Instance->ShowLoading();
    engine::Ref<UIItemCardFull> self(this);
    FarmingServices::RequestHarvestPlant(
        FarmRecord::EncodeSegment(Id),
        [self](const std::string& reply) {
            if (self) self->HarvestSuccess(reply);
        },
        nullptr);
}

void UIItemCardFull::HarvestSuccess(const std::string& reply) {
    if (UIMain::Instance) UIMain::Instance->HideLoading();
    auto parsed = ReplyEnvelope::Parse(reply);
    if (!parsed) return;
    const int status = ReplyEnvelope::Status(*parsed);
    if (status != 0) {
        Toast("Error", Helper::GetErrorMessage(status), TypeNotice::Error);
        return;
    }
    const auto amount =
        static_cast<int>(FarmRecord::Integer(ReplyEnvelope::Data(*parsed), "amount"));
    ShowEffectHarvest(amount, kParticles, nullptr);
}

void UIItemCardFull::ShowEffectHarvest(int amount, int count, std::function<void()> completion) {
    if (imgHarvest) imgHarvest->gameObject().SetActive(false);
    engine::Ref<UIItemCardFull> self(this);
    auto firstStart = [self, amount] {
        if (!self) return;
        if (self->uiScreenFarm) self->uiScreenFarm->HarvestPlant(amount);
        if (self->txtLe) {
            TweenTextExtension::DOTextDot(*self->txtLe, 0, 1.f).OnComplete([self] {
                if (self && self->uiScreenFarm) self->uiScreenFarm->RequestLoadFarms();
            });
        }
    };
    auto firstEnd = [amount, completion = std::move(completion)] {
        auto& user = UserModel::Instance();
        user.UserLE(user.UserLE() + amount);
        if (completion) completion();
    };
    engine::Transform* start = boxLe ? &boxLe->transform() : &transform();
    engine::Transform* target =
        uiScreenFarm && uiScreenFarm->boxLe ? &uiScreenFarm->boxLe->transform() : start;
    HarvestTweenHelper::TweenHarvestLe(count, *start, *target, std::move(firstStart),
                                       std::move(firstEnd));
}

void UIItemCardFull::ShowEffectWater() {
    if (auto* spawner = VFXSpawner::Instance(); spawner && boxEffectWater) {
        spawner->SpawnWater(boxEffectWater->transform(), 2);
    }
}

void UIItemCardFull::ShowEffectChaseCrow() {
    if (crow) crow->gameObject().SetActive(false);
    if (auto* spawner = VFXSpawner::Instance(); spawner && boxEffectChaseCrow) {
        spawner->SpawnChaseCrow(boxEffectChaseCrow->transform());
    }
}

void UIItemCardFull::OnBtnChoseLand() {
    // The slot chooser joins the UI root with its own screen.
    engine::Log::Info("OnBtnChoseLand");
}

void UIItemCardFull::OnBtnRemove() {
    if (canRemovePlant) {
        OnBtnRemovePlant();
    } else {
        OnBtnRemoveFarm();
    }
}

namespace {

void Confirm(const std::string& plantText, std::function<void()> confirmed) {
    if (!UIMain::Instance || !UIMain::Instance->uiNotifyConfirm) return;
    UIMain::Instance->uiNotifyConfirm->Show(
        "Stop Farming", "Remove " + plantText + " from Farm?\nYou will lose all LE in this cycle.",
        std::move(confirmed), true, true);
}

}  // namespace

void UIItemCardFull::OnBtnRemoveFarm() {
    engine::Ref<UIItemCardFull> self(this);
    Confirm(txtId ? txtId->text() : "", [self] {
        if (!self) return;
        if (self->uiScreenFarm) {
            auto* selected = self->uiScreenFarm->GetFarmSelected();
            if (selected && selected->HasRecord() && FarmRecord::Id(selected->data) == self->Id) {
                self->OnBtnSelect();
            }
        }
        FarmingServices::RequestDeactive(
            FarmRecord::EncodeSegment(self->Id),
            [self](const std::string& reply) {
                if (self) self->DeactiveFarmSuccess(reply);
            },
            nullptr);
    });
}

void UIItemCardFull::OnBtnRemovePlant() {
    engine::Ref<UIItemCardFull> self(this);
    Confirm(txtId ? txtId->text() : "", [self] {
        if (!self) return;
        FarmingServices::RequestRemovePlant(
            self->Id,
            [self](const std::string& reply) {
                if (self) self->RemovePlantSuccess(reply);
            },
            nullptr);
    });
}

void UIItemCardFull::DeactiveFarmSuccess(const std::string& reply) {
    auto parsed = ReplyEnvelope::Parse(reply);
    if (!parsed) return;
    const int status = ReplyEnvelope::Status(*parsed);
    if (status != 0) {
        Toast("Error", Helper::GetErrorMessage(status), TypeNotice::Error);
        return;
    }
    const std::string idJson = data.is_object() && data.contains("_id") ? data["_id"].dump() : "";
    Toast("Success", "You've removed the farm " + idJson + " successfully", TypeNotice::Success);
    if (uiScreenFarm) uiScreenFarm->DeactiveFarmSuccess(reply);
}

void UIItemCardFull::RemovePlantSuccess(const std::string& reply) {
    auto parsed = ReplyEnvelope::Parse(reply);
    if (!parsed) return;
    const int status = ReplyEnvelope::Status(*parsed);
    if (status != 0) {
        Toast("Error", Helper::GetErrorMessage(status), TypeNotice::Error);
        return;
    }
    if (uiScreenFarm) uiScreenFarm->DeactiveFarmSuccess(reply);
}
