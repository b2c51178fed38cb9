#pragma once
// The whole configuration reply read as one record: only its initial row counts.
#include <nlohmann/json_fwd.hpp>

#include "gathering/config/SheetConfigData.h"

namespace Dravik::Tessel {

struct ConfigArr {
    SheetConfigData init_route;
};

void from_json(const nlohmann::ordered_json& json, ConfigArr& config);

}  // namespace Dravik::Tessel
