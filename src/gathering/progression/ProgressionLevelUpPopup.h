#pragma once
// The level-up popup of the level popup's rows: the materials the tool's level asks for, held
// against needed, and a confirm that is on only when every shown requirement is met. The
// confirm asks the local gathering server for the upgrade (a second confirm while it is pending
// does nothing); a granted upgrade plays the effect.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIBasePopup.h"
#include "core/visual_state/VisualState.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gathering/inventory/InventoryItemView.h"
#include "gathering/progression/GatheringProgressionConfig.h"

namespace Dravik::Tessel {

class ProgressionLevelUpPopup : public UIBasePopup {
public:
    std::shared_ptr<const GatheringProgressionConfig> config;
    std::vector<engine::Ref<InventoryItemView>> requirementsView;
    // 0 confirm off, 1 on.
    engine::Ref<vask::vs2::VisualState> confirmBtnState;
    engine::Ref<engine::GameObject> effObj;
    engine::Ref<engine::ui::Text> txtLevelUpgrade;
    engine::Ref<vask::vs2::VisualState> typeState;
    engine::Ref<engine::ui::CanvasGroup> endEffButton;
    engine::Ref<engine::ui::CanvasGroup> bgEff;
    MiniGameType curUpgradeType = MiniGameType::Chopping;

    using UIBasePopup::Show;
    void Show(MiniGameType type);
    // Shows the requirements of the entry; true when every shown one is met (or none is asked).
    bool InitRequirements(const ProgressionConfig& progressionConfig);
    void ConfirmClick();
    engine::Routine upgradeEff();
    void UpdateTextLevel();
    void Hide() override;

    bool IsPending() const { return pending_; }

    std::string typeName() const override { return "ProgressionLevelUpPopup"; }

protected:
    void Awake() override;

private:
    void OnAnswer(const std::string& text);
    bool pending_ = false;
};

}  // namespace Dravik::Tessel
