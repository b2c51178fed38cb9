#pragma once
// One tool's row of the gathering info popup: "Level. " and the level, one bar segment per
// level (green up to the player's level, magenta above), and an upgrade button shown once the
// experience has reached a level above the player's.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gathering/progression/GatheringProgressionConfig.h"

namespace Dravik::Tessel {

class UIPopupUpgradeGatheringTools;

class UserProgressionInfoUI : public engine::Component {
public:
    static constexpr engine::Color kReached{0.30f, 0.78f, 0.36f, 1};
    static constexpr engine::Color kAhead{1, 0, 1, 1};

    engine::Ref<UIPopupUpgradeGatheringTools> upgradePopup;
    MiniGameType type = MiniGameType::Chopping;
    std::vector<engine::Ref<engine::ui::Image>> progressImgs;
    engine::Ref<engine::GameObject> upgradeBtn;
    engine::Ref<engine::ui::Text> txtLevel;

    void Init(std::int32_t curLevel, std::int32_t curExp,
              const std::vector<const ProgressionConfig*>& list);
    void UpgradeClick();

    std::string typeName() const override { return "UserProgressionInfoUI"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Tessel
