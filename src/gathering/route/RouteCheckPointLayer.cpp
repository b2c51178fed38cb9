/*
 * Converts a route layer to and from JSON and gives each new layer its random value. Constructing
 * a layer advances the shared generator, so even loading a configuration shifts the numbers that
 * later draws get.
 */
#include "gathering/route/RouteCheckPointLayer.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "gathering/route/RecordJson.h"

namespace Dravik::Tessel {

RouteCheckPointLayer::RouteCheckPointLayer()
    : randomizePosition(engine::Random::Shared().Range(0.f, 1.f)) {}

void to_json(nlohmann::ordered_json& json, const RouteCheckPointLayer& layer) {
    json = nlohmann::ordered_json::object();
    auto games = nlohmann::ordered_json::array();
    for (const auto& game : layer.miniGames)
        games.push_back(game);
    json["miniGames"] = std::move(games);
    json["randomizePosition"] = layer.randomizePosition;
    json["distanceFromPreviousLayer"] = layer.distanceFromPreviousLayer;
    json["nodesApartDistance"] = layer.nodesApartDistance;
}

void from_json(const nlohmann::ordered_json& json, RouteCheckPointLayer& layer) {
    // This reset builds a fresh layer and so draws a number, even when the JSON then supplies
    // randomizePosition.
    layer = RouteCheckPointLayer{};
    if (!json.is_object()) return;
    if (auto games = json.find("miniGames"); games != json.end() && games->is_array()) {
        // Every array element adds one entry, so an entry's index stays its column.
        for (const auto& game : *games)
            layer.miniGames.push_back(game.get<MiniGameData>());
    }
    constexpr const char* kRecord = "RouteCheckPointLayer";
    record_json::ReadFloat(json, kRecord, "randomizePosition", layer.randomizePosition);
    // A value that is no object, null included, reads as 0 to 0, the same as a missing key.
    if (auto range = json.find("distanceFromPreviousLayer"); range != json.end())
        layer.distanceFromPreviousLayer = range->get<FloatMinMax>();
    record_json::ReadFloat(json, kRecord, "nodesApartDistance", layer.nodesApartDistance);
}

}  // namespace Dravik::Tessel
