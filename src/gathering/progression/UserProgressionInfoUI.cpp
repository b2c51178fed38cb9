/*
 * Draws one tool's level bar from the player's level and experience, and opens the upgrade popup
 * for that tool. Init works out the highest segment the experience has filled and offers the
 * upgrade only when that lies above the current level.
 */
#include "gathering/progression/UserProgressionInfoUI.h"

#include "engine/scene/Wiring.h"
#include "gathering/progression/UIPopupUpgradeGatheringTools.h"

namespace Dravik::Tessel {

void UserProgressionInfoUI::Awake() {
    engine::Wiring(*this).Need("upgradeBtn", upgradeBtn).Need("txtLevel", txtLevel);
}

void UserProgressionInfoUI::Init(std::int32_t curLevel, std::int32_t curExp,
                                 const std::vector<const ProgressionConfig*>& list) {
    // Segment i stands for level i + 1: entry 0 only fills the table.
    const std::vector<const ProgressionConfig*> levels(
        list.size() > 1 ? list.begin() + 1 : list.end(), list.end());
    // With entry thresholds 0, 100 and 300 and 150 experience, segment 0 is full and segment 1 is
    // filled for 150 between 100 and 300, so reached is 1. The button then shows at level 0 but
    // not at level 1.
    if (txtLevel) txtLevel->setText("Level. " + std::to_string(curLevel));
    std::int32_t reached = 0;
    for (std::size_t i = 0; i < progressImgs.size(); ++i) {
        auto* image = progressImgs[i].get();
        if (!image) continue;
        if (i >= levels.size()) {
            image->gameObject().SetActive(false);
            continue;
        }
        image->gameObject().SetActive(true);
        const std::int32_t threshold = levels[i]->exp;
        if (curExp < threshold) {
            const std::int32_t previous = i == 0 ? 0 : levels[i - 1]->exp;
            image->setFillAmount(ProgressFraction(curExp, previous, threshold));
        } else {
            image->setFillAmount(1);
            reached = static_cast<std::int32_t>(i) + 1;
        }
        image->setColor(curLevel >= static_cast<std::int32_t>(i) + 1 ? kReached : kAhead);
    }
    if (upgradeBtn) upgradeBtn->SetActive(curLevel < reached);
}

void UserProgressionInfoUI::UpgradeClick() {
    if (upgradePopup) upgradePopup->Show(type);
}

}  // namespace Dravik::Tessel
