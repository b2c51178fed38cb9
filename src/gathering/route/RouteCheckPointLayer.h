#pragma once
// One layer of a layered route configuration: its node entries by column, its distance from the
// layer below (route units; for layer 0 from the base line) and the spacing of its columns.
// JSON: {"miniGames": [...], "randomizePosition": f, "distanceFromPreviousLayer": {"min", "max"},
// "nodesApartDistance": f}.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gathering/route/FloatMinMax.h"
#include "gathering/route/MiniGameData.h"

namespace Dravik::Tessel {

struct RouteCheckPointLayer {
    // Draws randomizePosition from the shared generator.
    RouteCheckPointLayer();

    std::vector<MiniGameData> miniGames;
    // Drawn from 0 to 1 when the layer is made; nothing reads it.
    float randomizePosition = 0;
    FloatMinMax distanceFromPreviousLayer;
    float nodesApartDistance = 0;
};

void to_json(nlohmann::ordered_json& json, const RouteCheckPointLayer& layer);
void from_json(const nlohmann::ordered_json& json, RouteCheckPointLayer& layer);

}  // namespace Dravik::Tessel
