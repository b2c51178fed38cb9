#pragma once
// The fishing tool's data at one level: how many percent the pull box grows.
#include <nlohmann/json_fwd.hpp>

struct FishingLevelData {
    float pushLengthPercent = 0;
};

// Tolerant: a missing or non-numeric key keeps 0.
void from_json(const nlohmann::json& json, FishingLevelData& data);
void to_json(nlohmann::json& json, const FishingLevelData& data);
