#pragma once
// The level badge of a mini-game: one look per tool type, "Lv." and the level, and a bar of the
// experience against the level's threshold.
#include <cstdint>
#include <memory>
#include <string>

#include "core/visual_state/VisualState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gathering/progression/GatheringProgressionConfig.h"

namespace Dravik::Tessel {

class LevelMiniGameView : public engine::Component {
public:
    std::shared_ptr<const GatheringProgressionConfig> config;
    engine::Ref<vask::vs2::VisualState> levelState;
    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<engine::ui::Image> progress;

    // The look of the type; for a tool, its level and bar from the player model.
    void RefreshView(MiniGameType type);
    // "Lv." + level; the bar at exp / maxExp (empty for a threshold of 0 or less).
    void UpdateView(std::int32_t level, float exp, std::int32_t maxExp);

    std::string typeName() const override { return "LevelMiniGameView"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Tessel
