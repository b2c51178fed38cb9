#pragma once
// A chopping level: the progression entry and the axe it brings.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "gathering/progression/ProgressionConfig.h"

namespace Dravik::Tessel {

struct ChoppingWeapon {
    std::int32_t Power = 0;
    std::int32_t RootPower = 0;
    bool ChoppingBigRoot = false;
};

struct ChoppingProgression : ProgressionConfig {
    ChoppingWeapon weapon;
};

void to_json(nlohmann::ordered_json& json, const ChoppingProgression& value);
void from_json(const nlohmann::ordered_json& json, ChoppingProgression& value);

}  // namespace Dravik::Tessel
