#pragma once
// One level of a gathering tool in the progression asset: the experience at which the level may
// be raised, the stamina fee the upgrade popup shows and tests, the materials the level-up popup
// asks for and what the next level brings. JSON keys are the field names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/player/InventoryItem.h"
#include "gathering/config/MiniGameType.h"

namespace Dravik::Tessel {

struct ProgressionConfig {
    MiniGameType gameType = MiniGameType::Chopping;
    std::int32_t exp = 0;
    std::int32_t upgradeLEFee = 100;
    // None when the entry names no requirement list (the popup then asks for nothing).
    std::optional<std::vector<InventoryItem>> requiements;
    std::string toNextLevelDecription;

    static std::string GetDescription(const ProgressionConfig& from, const ProgressionConfig& to);
};

void to_json(nlohmann::ordered_json& json, const ProgressionConfig& value);
// Missing or mistyped keys keep their defaults.
void from_json(const nlohmann::ordered_json& json, ProgressionConfig& value);

}  // namespace Dravik::Tessel
