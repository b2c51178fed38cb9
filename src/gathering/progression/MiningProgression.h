#pragma once
// A mining level: the progression entry and the mining game's per-level values.
#include <nlohmann/json_fwd.hpp>

#include "gathering/progression/ProgressionConfig.h"
#include "minigames/mining/MiningLevelData.h"

namespace Dravik::Tessel {

struct MiningProgression : ProgressionConfig {
    MiningLevelData levelData;
};

void to_json(nlohmann::ordered_json& json, const MiningProgression& value);
void from_json(const nlohmann::ordered_json& json, MiningProgression& value);

}  // namespace Dravik::Tessel
