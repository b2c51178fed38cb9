/*
 * Compares a tool's experience with the level table, shows the step on offer and sends the upgrade
 * request. RefreshUI is the centre: it gathers data through getInfo, picks one entry, draws it
 * with ShowEntry and PlaceModel and decides whether the button works. UpgradeClick relies on the
 * fee and type RefreshUI stored, and a granted answer leads through upgradeEff back to RefreshUI,
 * which then draws from the updated player model.
 */
#include "gathering/progression/UIPopupUpgradeGatheringTools.h"

#include "core/player/UserModel.h"
#include "core/ui/views/UiParts.h"
#include "engine/routine/Routine.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "gathering/progression/UpgradeAnswer.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/GatheringManager.h"

namespace Dravik::Tessel {

void UIPopupUpgradeGatheringTools::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("config", config.get())
        .Need("upFromTF", upFromTF)
        .Need("upToTF", upToTF)
        .Need("expProgress", expProgress)
        .Need("txtExp", txtExp)
        .Need("txtLEFee", txtLEFee)
        .Need("txtDescription", txtDescription)
        .Need("upgradeButton", upgradeButton);
}

void UIPopupUpgradeGatheringTools::Show(MiniGameType type) {
    UIBasePopup::Show();
    RefreshUI(type);
}

void UIPopupUpgradeGatheringTools::Interactable(bool value) {
    if (upgradeButton) upgradeButton->setInteractable(value);
}

bool UIPopupUpgradeGatheringTools::getInfo(MiniGameType type, std::int32_t& level,
                                           std::int32_t& exp, std::vector<std::string>& models,
                                           std::vector<const ProgressionConfig*>& list) {
    // On false, models and list are left as the caller passed them, so they must not be used.
    if (!config || !GatheringProgressionConfig::PlayerTool(type, level, exp)) return false;
    models = config->LevelPrefabs(type);
    list = config->List(type);
    return true;
}

engine::GameObject* UIPopupUpgradeGatheringTools::PlaceModel(const std::vector<std::string>& models,
                                                             std::size_t index,
                                                             engine::GameObject* parent) {
    // An index past the pictures yields null instead of an object, so a table with more levels
    // than pictures leaves a gap rather than reading out of range. The caller keeps the returned
    // pointer so that the next RefreshUI can destroy the picture.
    if (!parent || index >= models.size()) return nullptr;
    auto& model =
        AppViews::Centered(*parent, "Level" + std::to_string(index), kModelSize, kModelSize);
    AppViews::AddSprite(model, models[index].c_str()).preserveAspect = true;
    return &model;
}

void UIPopupUpgradeGatheringTools::ShowEntry(const ProgressionConfig& entry, std::int32_t exp) {
    if (txtExp) txtExp->setText(std::to_string(exp) + "/" + std::to_string(entry.exp));
    if (txtLEFee) txtLEFee->setText(std::to_string(entry.upgradeLEFee));
    if (txtDescription) txtDescription->setText(entry.toNextLevelDecription);
}

void UIPopupUpgradeGatheringTools::RefreshUI(MiniGameType type) {
    // The pictures of the previous refresh go first, and the references are cleared so that a
    // branch which places no new picture does not leave one pointing at a destroyed object.
    if (upFrom) upFrom->Destroy();
    if (upTo) upTo->Destroy();
    upFrom = nullptr;
    upTo = nullptr;
    curUpgradeType = type;
    // Off by default: only the branch that finds a reached threshold switches the button on, so
    // the early returns leave it off.
    Interactable(false);

    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::vector<std::string> models;
    std::vector<const ProgressionConfig*> list;
    if (!getInfo(type, level, exp, models, list)) {
        if (txtExp) txtExp->setText(kUnknown);
        if (txtLEFee) txtLEFee->setText(kUnknown);
        if (txtDescription) txtDescription->setText("");
        return;
    }
    const auto S = static_cast<std::int32_t>(list.size());
    const auto M = models.size();
    // An empty list has to leave here, because S - 1 would be -1 and the next branch would call
    // back() on nothing.
    if (S == 0) return;
    // With 5 entries the last index is 4, so level 4 or higher ends here. Both sides then show the
    // same picture, as there is no later one to compare with.
    if (level >= S - 1) {
        // At the table's end (or past it): the last entry, and nothing to raise.
        ShowEntry(*list.back(), exp);
        if (expProgress) expProgress->setFillAmount(1);
        const auto last = static_cast<std::size_t>(S - 1);
        if (last < M) {
            upFrom = PlaceModel(models, last, upFromTF.get());
            upTo = PlaceModel(models, last, upToTF.get());
        }
        return;
    }
    // The first level from the player's on whose threshold the experience reached, as long as
    // a level follows it.
    for (std::int32_t i = std::max(level, 0); i < S - 1; ++i) {
        // With thresholds that rise by level, the first pass decides. At level 1 with 130
        // experience and a threshold of 120 in entry 1, that entry is offered and pictures 1 and 2
        // are placed; with 110 the loop finds nothing and the partial bar below is drawn.
        const auto& entry = *list[static_cast<std::size_t>(i)];
        if (exp < entry.exp) continue;
        // Kept for UpgradeClick, which tests stamina against it. It is set only where the button
        // is switched on, so it matches the fee on screen.
        upgradeFree = entry.upgradeLEFee;
        ShowEntry(entry, exp);
        if (expProgress) expProgress->setFillAmount(1);
        Interactable(true);
        upFrom = PlaceModel(models, static_cast<std::size_t>(i), upFromTF.get());
        upTo = PlaceModel(models, static_cast<std::size_t>(i) + 1, upToTF.get());
        return;
    }
    // A negative level is read as 0. The index is in range because levels from S - 1 up have
    // already returned.
    const auto& entry = *list[static_cast<std::size_t>(std::max(level, 0))];
    ShowEntry(entry, exp);
    if (expProgress) expProgress->setFillAmount(ProgressFraction(exp, 0, entry.exp));
    // At level 0 the left side stays empty, and only the picture of the next level is shown.
    if (level > 0) upFrom = PlaceModel(models, static_cast<std::size_t>(level), upFromTF.get());
    upTo = PlaceModel(models, static_cast<std::size_t>(std::max(level, 0)) + 1, upToTF.get());
}

void UIPopupUpgradeGatheringTools::UpgradeClick() {
    if (!upgradeButton || !upgradeButton->interactable()) return;
    auto* manager = GatheringManager::Instance.get();
    if (UserModel::Instance().UserStamina() < upgradeFree) {
        if (manager) manager->ShowNotEnoughStamina();
        return;
    }
    if (manager) manager->SetLoading(true);
    // The button itself guards against a second request. A failure or a refusal switches it back
    // on, while a granted upgrade leaves that decision to RefreshUI.
    Interactable(false);
    StartRoutine(GatheringServer::Instance().PostUpgradeGatheringToolRequest(
        static_cast<int>(curUpgradeType), -1,
        engine::WhileAlive(*this, &UIPopupUpgradeGatheringTools::OnAnswer),
        engine::WhileAlive(*this, [](UIPopupUpgradeGatheringTools& self, const std::string&) {
            if (auto* owner = GatheringManager::Instance.get()) owner->SetLoading(false);
            self.Interactable(true);
        })));
}

void UIPopupUpgradeGatheringTools::OnAnswer(const std::string& text) {
    if (auto* manager = GatheringManager::Instance.get()) manager->SetLoading(false);
    if (!UpgradeAnswer::Apply(text)) {
        Interactable(true);
        return;
    }
    StartRoutine(upgradeEff());
}

engine::Routine UIPopupUpgradeGatheringTools::upgradeEff() {
    for (auto& effect : upEff) {
        if (effect) effect->Play();
    }
    // The type is read after the wait, so if Show switched to another tool meanwhile, that tool is
    // redrawn and not the upgraded one.
    co_await engine::WaitSeconds(delayRefresh);
    RefreshUI(curUpgradeType);
}

}  // namespace Dravik::Tessel
