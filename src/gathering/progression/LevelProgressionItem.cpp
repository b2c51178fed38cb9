/*
 * Fills one tool row from a step calculation and uses the upgrade button's visual state as the
 * record of whether a click may open the level-up popup.
 */
#include "gathering/progression/LevelProgressionItem.h"

#include "engine/scene/Wiring.h"
#include "gathering/progression/ProgressionLevelUpPopup.h"
#include "gathering/trip/GatheringManager.h"

namespace Dravik::Tessel {

void LevelProgressionItem::Awake() {
    engine::Wiring(*this)
        .Need("txtLevel", txtLevel)
        .Need("txtExp", txtExp)
        .Need("imgProgression", imgProgression)
        .Need("btnUpgradeState", btnUpgradeState);
}

void LevelProgressionItem::Init(std::int32_t curLevel, std::int32_t curExp,
                                const std::vector<const ProgressionConfig*>& list) {
    const auto step = GatheringProgressionConfig::StepIn(list, curLevel, curExp);
    if (txtLevel) txtLevel->setText("Lv. " + std::to_string(curLevel));
    // The threshold is that of the clamped entry, so past the last level it stays the last
    // entry's; an empty list shows 0.
    if (txtExp)
        txtExp->setText("EXP: " + std::to_string(curExp) + "/" + std::to_string(step.maxExp));
    if (imgProgression) imgProgression->setFillAmount(step.fill);
    if (btnUpgradeState) btnUpgradeState->setState(step.canUpgrade ? 1 : 0);
}

void LevelProgressionItem::UpgradeClick() {
    // Relies on the state Init last set, so Init has to run again after experience changes for the
    // click to follow.
    if (!btnUpgradeState || btnUpgradeState->state() == 0) return;
    auto* manager = GatheringManager::Instance.get();
    // Without a manager or its popup the click does nothing.
    if (manager && manager->progressionLevelUpPopup) manager->progressionLevelUpPopup->Show(type);
}

}  // namespace Dravik::Tessel
