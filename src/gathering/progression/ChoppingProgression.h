#pragma once
// A chopping level: the progression entry and the axe it brings.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "gathering/progression/ProgressionConfig.h"
#include "minigames/chopping/ChoppingWeapon.h"

namespace Dravik::Tessel {

struct ChoppingProgression : ProgressionConfig {
    ChoppingWeapon weapon;
};

void to_json(nlohmann::ordered_json& json, const ChoppingProgression& value);
void from_json(const nlohmann::ordered_json& json, ChoppingProgression& value);

}  // namespace Dravik::Tessel
