#pragma once
// One tool's row of the level popup: "Lv. " and the level, "EXP: " and the experience against
// the level's threshold, a bar, and an upgrade button that opens the level-up popup once the
// threshold is reached.
#include <cstdint>
#include <string>
#include <vector>

#include "core/visual_state/VisualState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gathering/progression/GatheringProgressionConfig.h"

namespace Dravik::Tessel {

class LevelProgressionItem : public engine::Component {
public:
    MiniGameType type = MiniGameType::Chopping;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<engine::ui::Text> txtExp;
    engine::Ref<engine::ui::Image> imgProgression;
    // 0 no upgrade, 1 upgrade available.
    engine::Ref<vask::vs2::VisualState> btnUpgradeState;

    void Init(std::int32_t curLevel, std::int32_t curExp,
              const std::vector<const ProgressionConfig*>& list);
    // Opens the trip's level-up popup for this row's tool when the upgrade is available.
    void UpgradeClick();

    std::string typeName() const override { return "LevelProgressionItem"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Tessel
