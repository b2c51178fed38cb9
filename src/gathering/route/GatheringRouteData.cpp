/*
 * Writes a route configuration as one JSON object; ordered_json keeps the keys in the order they
 * are assigned here.
 */
#include "gathering/route/GatheringRouteData.h"

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const GatheringRouteData& data) {
    json = nlohmann::ordered_json::object();
    json["layers"] = data.layers;
    json["numOfStartingNodes"] = data.numOfStartingNodes;
    json["numOfPreBossNodes"] = data.numOfPreBossNodes;
}

}  // namespace Dravik::Tessel
