#pragma once
// A fishing level: the progression entry and the pull game's push length.
#include <nlohmann/json_fwd.hpp>

#include "gathering/progression/ProgressionConfig.h"

namespace Dravik::Tessel {

struct FishingLevelData {
    float pushLengthPercent = 0;
};

struct FishingProgression : ProgressionConfig {
    FishingLevelData levelData;
};

void to_json(nlohmann::ordered_json& json, const FishingProgression& value);
void from_json(const nlohmann::ordered_json& json, FishingProgression& value);

}  // namespace Dravik::Tessel
