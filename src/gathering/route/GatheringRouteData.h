#pragma once
// A layered route configuration: the layers from the start layer (0) to the boss layer (last),
// and how many distinct start columns and pre-boss paths a generated route should have.
// JSON (log lines only): {"layers", "numOfStartingNodes", "numOfPreBossNodes"}.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gathering/route/IntMinMax.h"
#include "gathering/route/RouteCheckPointLayer.h"

namespace Dravik::Tessel {

struct GatheringRouteData {
    std::vector<RouteCheckPointLayer> layers;
    IntMinMax numOfStartingNodes{3, 3};
    IntMinMax numOfPreBossNodes{3, 3};

    // Columns of every layer's grid.
    std::int32_t GridWidth() const {
        return std::max(numOfStartingNodes.max, numOfPreBossNodes.max);
    }
};

void to_json(nlohmann::ordered_json& json, const GatheringRouteData& data);

}  // namespace Dravik::Tessel
