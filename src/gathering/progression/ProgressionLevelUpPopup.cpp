/*
 * Shows what raising a tool's level costs, asks the server for the upgrade and plays an effect
 * once it is granted. Show reads the player's level, lets InitRequirements fill the material slots
 * and stores the verdict in confirmBtnState, which ConfirmClick later reads as its permission. The
 * answer returns through OnAnswer, which hands it to UpgradeAnswer::Apply and starts upgradeEff on
 * success. pending_ spans the time from the request to whichever callback ends it.
 */
#include "gathering/progression/ProgressionLevelUpPopup.h"

#include <nlohmann/json.hpp>

#include "core/foundation/Helper.h"
#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "gathering/progression/UpgradeAnswer.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/GatheringManager.h"

namespace Dravik::Tessel {

namespace Tweens = engine::Tweens;
using engine::Ease;

void ProgressionLevelUpPopup::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("config", config.get())
        .Need("confirmBtnState", confirmBtnState)
        .Need("effObj", effObj)
        .Need("txtLevelUpgrade", txtLevelUpgrade)
        .Need("endEffButton", endEffButton)
        .Need("bgEff", bgEff);
}

void ProgressionLevelUpPopup::Show(MiniGameType type) {
    UIBasePopup::Show();
    // Hide only shrinks and fades the effect objects and does not switch them off itself, so they
    // are reset here before the popup is used again.
    if (effObj) effObj->SetActive(false);
    if (bgEff) bgEff->gameObject().SetActive(false);
    if (endEffButton) endEffButton->gameObject().SetActive(false);
    if (box) box->gameObject().SetActive(true);
    curUpgradeType = type;
    // The tool's picture from the start, not only once the effect plays.
    if (typeState) typeState->setState(static_cast<int>(type));

    std::int32_t level = 0;
    std::int32_t exp = 0;
    if (!config || !GatheringProgressionConfig::PlayerTool(type, level, exp)) {
        if (confirmBtnState) confirmBtnState->setState(0);
        return;
    }
    // A missing entry or a level at the table's end leaves met false without running
    // InitRequirements, because && stops early. That order also keeps a null entry from being
    // dereferenced.
    const auto step = config->Step(type, level, exp);
    // At the table's end there is no next level to ask for.
    const bool met = step.entry && !step.atMax && InitRequirements(*step.entry);
    if (txtLevelUpgrade) txtLevelUpgrade->setText(std::to_string(level));
    if (confirmBtnState) confirmBtnState->setState(met ? 1 : 0);
}

bool ProgressionLevelUpPopup::InitRequirements(const ProgressionConfig& progressionConfig) {
    engine::Log::Info("progressionConfig: " + nlohmann::ordered_json(progressionConfig).dump());
    // No list counts as met, and the slots are hidden so that needs drawn for an earlier tool do
    // not stay visible. An empty list ends the same way through the loop below.
    if (!progressionConfig.requiements) {
        engine::Log::Info("null");
        for (auto& view : requirementsView) {
            if (view) view->gameObject().SetActive(false);
        }
        return true;
    }
    const auto& needs = *progressionConfig.requiements;
    // The loop goes on after an unmet need so that the remaining slots are still drawn. With three
    // slots and needs of 5 and 2, holding 5 and 1 shows two slots, hides the third and returns
    // false: 5 >= 5 passes, 1 >= 2 does not. Needs beyond the last slot are neither shown nor
    // tested.
    bool met = true;
    for (std::size_t i = 0; i < requirementsView.size(); ++i) {
        auto* view = requirementsView[i].get();
        if (!view) continue;
        view->gameObject().SetActive(i < needs.size());
        if (i >= needs.size()) continue;
        const auto& need = needs[i];
        const int held = UserModel::Instance().MaterialAmount(need.type);
        view->Show(need.type,
                   ::Helper::FormatNumber(held) + "/" + ::Helper::FormatNumber(need.count));
        met = met && held >= need.count;
        engine::Log::Info("view: " + std::to_string(i) + "  " + std::to_string(needs.size()));
    }
    return met;
}

void ProgressionLevelUpPopup::ConfirmClick() {
    if (pending_) {
        engine::Log::Info("An upgrade is already asked for");
        return;
    }
    if (!confirmBtnState || confirmBtnState->state() == 0) return;
    // Set before the request starts, so that an answer arriving at once can clear it. Both
    // callbacks have to clear it, or later clicks would be turned down above.
    pending_ = true;
    if (auto* manager = GatheringManager::Instance.get()) manager->SetLoading(true);
    StartRoutine(GatheringServer::Instance().PostUpgradeGatheringToolRequest(
        static_cast<int>(curUpgradeType), -1,
        engine::WhileAlive(*this, &ProgressionLevelUpPopup::OnAnswer),
        engine::WhileAlive(*this, [](ProgressionLevelUpPopup& self, const std::string&) {
            self.pending_ = false;
            if (auto* manager = GatheringManager::Instance.get()) manager->SetLoading(false);
        })));
}

void ProgressionLevelUpPopup::OnAnswer(const std::string& text) {
    // Released before the answer is judged, so a refusal leaves the popup ready for another try.
    pending_ = false;
    if (auto* manager = GatheringManager::Instance.get()) manager->SetLoading(false);
    if (!UpgradeAnswer::Apply(text)) return;
    StartRoutine(upgradeEff());
}

engine::Routine ProgressionLevelUpPopup::upgradeEff() {
    if (typeState) typeState->setState(static_cast<int>(curUpgradeType));
    co_await engine::NextFrame();
    if (bgEff) {
        bgEff->gameObject().SetActive(true);
        Tweens::Fade(*bgEff, 1, 0.3f).SetEase(Ease::OutCirc);
    }
    if (effObj) {
        effObj->SetActive(true);
        // Scaled to zero first, so the picture grows from nothing even when an earlier run left it
        // at full size.
        effObj->transform().setLocalScale({0, 0, 0});
        Tweens::Scale(effObj->transform(), {1, 1, 1}, 0.2f).SetEase(Ease::OutCirc);
    }
}

void ProgressionLevelUpPopup::UpdateTextLevel() {
    std::int32_t level = 0;
    std::int32_t exp = 0;
    if (txtLevelUpgrade && GatheringProgressionConfig::PlayerTool(curUpgradeType, level, exp))
        txtLevelUpgrade->setText(std::to_string(level));
    if (!endEffButton) return;
    // Made transparent before it is activated, otherwise the button would appear at its old alpha
    // before fading in.
    endEffButton->setAlpha(0);
    endEffButton->gameObject().SetActive(true);
    Tweens::Fade(*endEffButton, 1, 0.5f);
}

void ProgressionLevelUpPopup::Hide() {
    UIBasePopup::Hide();
    // Fade-ins from upgradeEff or UpdateTextLevel may still be running; they are stopped so that
    // they do not pull against the fade-out below.
    if (bgEff) Tweens::KillTarget(*bgEff);
    if (endEffButton) Tweens::KillTarget(*endEffButton);
    if (effObj) Tweens::Scale(effObj->transform(), {0, 0, 0}, 0.3f).SetEase(Ease::OutCirc);
    if (bgEff) Tweens::Fade(*bgEff, 0, 0.3f).SetEase(Ease::OutCirc);
}

}  // namespace Dravik::Tessel
