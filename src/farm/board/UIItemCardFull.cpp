/*
 * Lays out one card of the board from an optional record and runs two once-a-second countdowns,
 * one to the harvest and one to the cancellation. Init stores the record and passes it to
 * UpdateInit, which picks one of three faces: new farm, slot without a plant, or planted farm.
 * Only the planted face goes on to UpdateStatus, whose steps build on each other. Selection
 * travels between cards over the SelectFarm event, and the replies to the card's requests are
 * passed on to the board.
 */
#include "farm/board/UIItemCardFull.h"

#include "core/effects/HarvestTweenHelper.h"
#include "core/effects/TweenTextExtension.h"
#include "core/effects/VFXSpawner.h"
#include "core/foundation/EventDispatcher.h"
#include "core/foundation/Helper.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/RequestFeedback.h"
#include "core/player/ServerTime.h"
#include "core/player/UserModel.h"
#include "core/resources/ResourcesController.h"
#include "core/startup/UIMain.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/BoardPaths.h"
#include "farm/board/BoardToast.h"
#include "farm/board/JsonField.h"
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
    engine::Wiring(*this)
        .Need("rectBox", rectBox)
        .Need("cvGroupBox", cvGroupBox)
        .Need("boxRemove", boxRemove)
        .Need("btnSeasonNew", btnSeasonNew)
        .Need("boxEffectWater", boxEffectWater)
        .Need("boxEffectChaseCrow", boxEffectChaseCrow)
        .Need("btnRemovePlant", btnRemovePlant)
        .Need("boxThis", boxThis)
        .Need("boxLe", boxLe)
        .Need("contentTool", contentTool)
        .Need("crow", crow)
        .Need("txtId", txtId)
        .Need("txtLocation", txtLocation)
        .Need("txtInfoLe", txtInfoLe)
        .Need("txtLe", txtLe)
        .Need("txtHarvest", txtHarvest)
        .Need("txtNotice", txtNotice)
        .Need("txtPot", txtPot)
        .Need("txtWater", txtWater)
        .Need("imgPlant", imgPlant)
        .Need("imgType", imgType)
        .Need("imgRarity", imgRarity)
        .Need("imgLand", imgLand)
        .Need("glowNotice", glowNotice)
        .Need("boxNewFarm", boxNewFarm)
        .Need("boxInfo", boxInfo)
        .Need("imgHarvest", imgHarvest)
        .Need("btnStopFarm", btnStopFarm);
    // imgBoxInfo is not wired on its own: it is the Image on boxInfo's object and stays null when
    // either is missing, so its uses test it.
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

void UIItemCardFull::Init(int index, const std::optional<FarmRecord>& record, UIScreenFarm* board) {
    UIBaseItem::Show(index);
    // Stored before UpdateInit runs, because HideInfoCancel reads the harvest amount from data and
    // not from the record passed along; UpdateInit itself does not write data.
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

void UIItemCardFull::UpdateInit(const std::optional<FarmRecord>& record, bool /*animate*/) {
    if (boxRemove) boxRemove->gameObject().SetActive(false);
    // Both countdowns carry their own copy of the old record, so they must end before the new face
    // is laid out, or they would go on writing old times into it.
    StopCancelCountdown();
    StopHarvestCountdown();
    // The stop control belongs to a planted farm's face only.
    SetActive(btnStopFarm.get(), record && record->HasPlant());
    if (!record) {
        if (imgPlant) imgPlant->gameObject().SetActive(true);
        ResizeBox(kSizeFarm);
        if (boxNewFarm) boxNewFarm->gameObject().SetActive(true);
        if (boxInfo) boxInfo->gameObject().SetActive(false);
        if (btnSeasonNew) {
            // Without a season picture the card keeps its own new-farm art.
            const std::string path = BoardPaths::SeasonPicturePath(UIMain::NameSeason);
            if (auto sprite = path.empty() ? nullptr : AppViews::SpriteAt(path.c_str())) {
                btnSeasonNew->setSprite(std::move(sprite));
            }
        }
        Id.clear();
        return;
    }
    if (txtLocation) txtLocation->setText(record->Location());
    Id = record->id;
    if (!record->HasPlant()) {
        if (imgPlant) imgPlant->gameObject().SetActive(true);
        ResizeBox(kSizeSlot);
        if (boxNewFarm) boxNewFarm->gameObject().SetActive(false);
        if (boxInfo) boxInfo->gameObject().SetActive(false);
        return;
    }
    ResizeBox(kSizeFarm);
    if (boxNewFarm) boxNewFarm->gameObject().SetActive(false);
    if (boxInfo) boxInfo->gameObject().SetActive(true);
    if (txtId) txtId->setText(record->plantIdText);
    if (txtInfoLe) txtInfoLe->setText(record->InfoLe());
    if (txtLe) txtLe->setText(Helper::FormatNumber(static_cast<int>(record->totalHarvest)));
    const FarmRecord::Plant& plant = *record->plant;
    auto* registry = Registry();
    if (plant.hasStats) {
        // Pictures are scaled by kind: one 1000 units wide shows 500 wide for type 1 and 80 wide
        // for any other type.
        float scale = plant.type == 1 ? 0.5f : 0.08f;
        if (imgPlant) imgPlant->transform().setLocalScale({scale, scale, 1});
        if (imgType) {
            imgType->gameObject().SetActive(true);
            if (registry) {
                ShowSprite(imgType.get(), record->hasSynergy
                                              ? registry->GetSpriteSynergyType(plant.element)
                                              : registry->GetSpriteType(plant.element));
            }
        }
        if (imgRarity) {
            imgRarity->gameObject().SetActive(true);
            if (registry) {
                ShowSprite(imgRarity.get(), registry->GetSpriteRarity(record->plantId.value_or(0)));
            }
        }
        // The download finishes later, so the picture that Init hid is shown by the callback; with
        // an empty URL no download starts and it remains hidden.
        if (registry && imgPlant && !plant.iconUrl.empty()) {
            StartRoutine(registry->DownloadImage(
                plant.iconUrl, imgPlant,
                engine::WhileAlive(*imgPlant, [](engine::ui::Image& picture) {
                    picture.gameObject().SetActive(true);
                })));
        }
    } else {
        if (imgPlant) {
            imgPlant->transform().setLocalScale({0.5f, 0.5f, 1});
            // Sunflower art comes from the registry and not from a URL, so it can be shown right
            // away: sunflowerId 1 gives the sapling, any other id, including a missing one read as
            // 0, the mama.
            if (registry) {
                ShowSprite(imgPlant.get(), plant.sunflowerId == 1 ? registry->spriteSunflowerSapling
                                                                  : registry->spriteSunflowerMama);
            }
            imgPlant->gameObject().SetActive(true);
        }
        if (imgType) imgType->gameObject().SetActive(false);
        if (imgRarity) imgRarity->gameObject().SetActive(false);
    }
    UpdateStatus(*record);
}

void UIItemCardFull::UpdateStatus(const FarmRecord& record) {
    UpdateHasCrow(record);
    UpdateNeedWater(record);
    UpdateTools(record);
    UpdateTimeHarvest(record);
    // Has to stay last: for a cancelled farm it hides the time holder that UpdateTimeHarvest has
    // just set and stops the countdown it may have started.
    UpdateStage(record);
}

void UIItemCardFull::UpdateHasCrow(const FarmRecord& record) {
    if (!crow) return;
    if (!record.hasCrow) {
        crow->gameObject().SetActive(false);
        return;
    }
    const std::string& id = record.plantIdText;
    // The parity of the id's last digit picks the crow, so a plant keeps the same one across
    // reloads: 1237 ends in 7, odd, and gets spriteCrowDuc; 1238 gets spriteCrowCai.
    const bool odd = !id.empty() && ((id.back() - '0') % 2 == 1);
    if (auto* registry = Registry()) {
        ShowSprite(crow.get(), odd ? registry->spriteCrowDuc : registry->spriteCrowCai);
    }
    crow->gameObject().SetActive(true);
}

void UIItemCardFull::UpdateNeedWater(const FarmRecord& record) {
    if (!imgLand) return;
    if (auto* registry = Registry()) {
        imgLand->setSprite(record.needWater ? registry->spriteLandYellow
                                            : registry->spriteLandGreen);
    }
}

void UIItemCardFull::UpdateTools(const FarmRecord& record) {
    // Defaults come first and the loop overrides them: without tools the water slot shows 0 and
    // the pot slot is hidden. Should a tool appear twice, the later element's text stays.
    if (txtWater) txtWater->setText("0");
    SetActive(GrandParentOf(txtWater.get()), true);
    SetActive(GrandParentOf(txtPot.get()), false);
    for (const auto& tool : record.activeTools) {
        if (tool.type == "POT" && tool.id == 1) {
            if (txtPot) txtPot->setText(tool.countText);
            SetActive(GrandParentOf(txtPot.get()), true);
            // The text's parent holds the counter and its grandparent the whole slot, so a single
            // pot shows its slot without a number, while a count of 3 shows both.
            SetActive(ParentOf(txtPot.get()), tool.count > 1);
        } else if (tool.type == "WATER") {
            if (txtWater) txtWater->setText(tool.countText);
            SetActive(GrandParentOf(txtWater.get()), true);
        }
    }
}

void UIItemCardFull::UpdateTimeHarvest(const FarmRecord& record) {
    StopHarvestCountdown();
    auto text = record.HarvestAreaText(ServerTime::GetTimeNow());
    // The sign and the time holder exclude each other: no text means LE is ready and the sign
    // shows, any text hides it.
    if (imgHarvest) imgHarvest->gameObject().SetActive(!text);
    SetActive(ParentOf(txtHarvest.get()), text.has_value());
    if (!text) return;
    if (txtHarvest) txtHarvest->setText(*text);
    // With a crow or without a harvest time the text does not depend on the clock, so there is
    // nothing to count. An inactive card starts no routine either and keeps this first text.
    const bool counting = !record.hasCrow && record.harvestTime.has_value();
    if (counting && gameObject().activeInHierarchy()) {
        updateTimeHarvest = StartRoutine(HarvestCountdown(record));
    }
}

engine::Routine UIItemCardFull::HarvestCountdown(FarmRecord record) {
    // Counts each second. Only a countdown that reaches the harvest time while it runs asks for
    // the page and totals, once: a farm laid out already past its time (the backend still reports
    // no LE) does not ask again on every reload.
    const auto harvest = record.harvestTime;
    // Decided once, before the first wait. With 2.5 seconds left the steps find about 1.5, 0.5 and
    // -0.5, and the third one requests the reload and ends the loop.
    const bool crosses = harvest && harvest->SecondsSince(ServerTime::GetTimeNow()) > 0;
    while (crosses) {
        co_await engine::WaitSeconds(1);
        auto text = record.HarvestAreaText(ServerTime::GetTimeNow());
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

void UIItemCardFull::UpdateStage(const FarmRecord& record) {
    // Undoes what HideInfoCancel may have left from an earlier record: tools hidden, remove button
    // shown, removal switched to the plant.
    SetActive(contentTool.get(), true);
    SetActive(btnRemovePlant.get(), false);
    canRemovePlant = false;
    const std::string& stage = record.stage;
    if (stage == "new") {
        if (txtNotice) txtNotice->setText("Add pot\n to start farming");
        SetActive(ParentOf(txtNotice.get()), true);
    } else if (stage == "farming" || stage == "paused") {
        SetActive(ParentOf(txtNotice.get()), false);
        if (record.cancelAt) StartCancelCountdown(record);
    } else if (stage == "cancelled") {
        HideInfoCancel();
    }
}

void UIItemCardFull::StartCancelCountdown(const FarmRecord& record) {
    StopCancelCountdown();
    // The flag may still be true from an earlier cancellation. The first step then runs at once,
    // so the text does not wait a second; a date already past sets the flag again and no routine
    // starts.
    cancelEnded_ = false;
    UpdateCancelAt(record);
    if (!cancelEnded_ && gameObject().activeInHierarchy()) {
        updateCancelAtEnum = StartRoutine(CancelCountdown(record));
    }
}

engine::Routine UIItemCardFull::CancelCountdown(FarmRecord record) {
    while (!cancelEnded_) {
        co_await engine::WaitSeconds(1);
        // If this step reaches the end, HideInfoCancel calls StopCancelCountdown from inside the
        // running routine. The flag makes that call return early, so the routine is not stopped
        // from within itself and leaves through the loop condition.
        inCancelStep_ = true;
        UpdateCancelAt(record);
        inCancelStep_ = false;
    }
    updateCancelAtEnum = {};
}

void UIItemCardFull::UpdateCancelAt(const FarmRecord& record) {
    // Written afresh on every step because the remaining time is appended to the current text
    // below; without this each second would add another time to the notice.
    if (txtNotice) txtNotice->setText("Add pot\n to resume farming\n");
    SetActive(ParentOf(txtNotice.get()), true);
    // An unreadable date counts as absent: the farm is shown as cancelled at once.
    double left = record.cancelAt ? record.cancelAt->SecondsSince(ServerTime::GetTimeNow()) : 0;
    if (left <= 0) {
        HideInfoCancel();
        return;
    }
    if (txtNotice) {
        // The text is rounded but the end is not: with 0.4 seconds left it already shows zero, and
        // the farm turns cancelled on a later step, once left is 0 or less.
        txtNotice->setText(txtNotice->text() +
                           Helper::ConvertSecondsToTimeSecond(FarmRecord::WholeSeconds(left)));
    }
}

// Reached both from a record whose stage is already "cancelled" and from a cancel date that has
// passed, so it settles everything itself: it ends both countdowns, shows 00:00 and hides the
// tools.
void UIItemCardFull::HideInfoCancel() {
    cancelEnded_ = true;
    StopCancelCountdown();
    if (txtNotice) txtNotice->setText("\n\n00:00");
    SetActive(ParentOf(txtNotice.get()), true);
    SetActive(ParentOf(txtHarvest.get()), false);
    StopHarvestCountdown();
    // Unharvested LE decides what is offered: 120 shows the harvest sign and leaves the remove
    // button hidden, while 0 or no record hides the sign and offers to remove the plant.
    if ((data ? data->totalHarvest : 0) <= 0) {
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
    // Toggles itself first, then tells the listening cards. A selected card sends its own pointer;
    // a deselected one sends an empty payload, which clears the selection on all of them.
    SetSelected(!isSelected);
    if (isSelected) {
        EventDispatcher::Instance().PostEvent(EventID::SelectFarm, std::any(this));
    } else {
        EventDispatcher::Instance().PostEvent(EventID::SelectFarm);
    }
}

void UIItemCardFull::SelectFarm(const std::any& payload) {
    // any_cast matches the exact type, so the payload must be posted as UIItemCardFull*; an empty
    // one yields null and deselects. Cards compare by farm id, and one without a record never
    // matches.
    const auto* card = std::any_cast<UIItemCardFull*>(&payload);
    const bool same =
        card && *card && (*card)->HasRecord() && HasRecord() && (*card)->data->id == data->id;
    SetSelected(same);
}

bool UIItemCardFull::ShowsHarvestSign() const {
    return imgHarvest && imgHarvest->gameObject().activeInHierarchy();
}

void UIItemCardFull::OnBtnHarvest() {
    if (auto* feedback = RequestFeedback::Current()) feedback->ShowRequestOverlay();
    FarmingServices::RequestHarvestPlant(BoardPaths::EncodeSegment(Id),
                                         engine::WhileAlive(*this, &UIItemCardFull::HarvestSuccess),
                                         nullptr);
}

void UIItemCardFull::HarvestSuccess(const std::string& reply) {
    // Taken down before the reply is opened, so a refused harvest, which returns early below, does
    // not leave the overlay up.
    if (auto* feedback = RequestFeedback::Current()) feedback->HideRequestOverlay();
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    const auto amount = static_cast<int>(JsonField::Integer(opened->data(), "amount"));
    ShowEffectHarvest(amount, kParticles, nullptr);
}

void UIItemCardFull::ShowEffectHarvest(int amount, int count, std::function<void()> completion) {
    if (imgHarvest) imgHarvest->gameObject().SetActive(false);
    // Tells the board the amount and counts the card's LE down to 0 in one second. The farms are
    // reloaded only when that count ends, so the new layout does not cut it short.
    auto firstStart = engine::WhileAlive(*this, [amount](UIItemCardFull& card) {
        if (card.uiScreenFarm) card.uiScreenFarm->HarvestPlant(amount);
        if (card.txtLe) {
            TweenTextExtension::DOTextDot(*card.txtLe, 0, 1.f)
                .OnComplete(engine::WhileAlive(card, [](UIItemCardFull& counted) {
                    if (counted.uiScreenFarm) counted.uiScreenFarm->RequestLoadFarms();
                }));
        }
    });
    // Captures no card, so crediting the balance does not depend on the card still existing. The
    // amount is added to the balance of that moment: 500 with a harvest of 40 becomes 540.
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
    if (UIMain::Instance) UIMain::Instance->ShowChoseLand();
}

void UIItemCardFull::OnBtnRemove() {
    // HideInfoCancel sets the flag for a cancelled farm without LE; there the button removes the
    // plant, otherwise it deactivates the farm.
    if (canRemovePlant) {
        OnBtnRemovePlant();
    } else {
        OnBtnRemoveFarm();
    }
}

namespace {

void Confirm(const std::string& plantText, std::function<void()> confirmed) {
    // Without a dialog nothing is asked and the callback is dropped: a removal is not carried out
    // unconfirmed.
    if (!UIMain::Instance || !UIMain::Instance->uiNotifyConfirm) return;
    UIMain::Instance->uiNotifyConfirm->Show(
        "Stop Farming", "Remove " + plantText + " from Farm?\nYou will lose all LE in this cycle.",
        std::move(confirmed), true, true);
}

}  // namespace

void UIItemCardFull::OnBtnRemoveFarm() {
    Confirm(txtId ? txtId->text() : "", engine::WhileAlive(*this, [](UIItemCardFull& card) {
                if (card.uiScreenFarm) {
                    // The farm about to go is deselected first. OnBtnSelect toggles, so it is
                    // called only when the board's selected card holds this same id; on an
                    // unselected card it would select instead.
                    auto* selected = card.uiScreenFarm->GetFarmSelected();
                    if (selected && selected->HasRecord() && selected->data->id == card.Id) {
                        card.OnBtnSelect();
                    }
                }
                FarmingServices::RequestDeactive(
                    BoardPaths::EncodeSegment(card.Id),
                    engine::WhileAlive(card, &UIItemCardFull::DeactiveFarmSuccess), nullptr);
            }));
}

void UIItemCardFull::OnBtnRemovePlant() {
    Confirm(txtId ? txtId->text() : "", engine::WhileAlive(*this, [](UIItemCardFull& card) {
                FarmingServices::RequestRemovePlant(
                    card.Id, engine::WhileAlive(card, &UIItemCardFull::RemovePlantSuccess),
                    nullptr);
            }));
}

void UIItemCardFull::DeactiveFarmSuccess(const std::string& reply) {
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    // idJson keeps its JSON quotes, so a farm with the text id a1 is named "a1", quotes included,
    // in the toast.
    const std::string idJson = data ? data->idJson : "";
    BoardToast::Show("Success", "You've removed the farm " + idJson + " successfully",
                     TypeNotice::Success);
    if (uiScreenFarm) uiScreenFarm->DeactiveFarmSuccess(reply);
}

void UIItemCardFull::RemovePlantSuccess(const std::string& reply) {
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    // Uses the board's handler for a deactivated farm as well, so both removals end in the same
    // board update; this one shows no success toast of its own.
    if (uiScreenFarm) uiScreenFarm->DeactiveFarmSuccess(reply);
}
