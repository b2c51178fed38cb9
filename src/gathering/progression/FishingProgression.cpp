/*
 * Converts a fishing level to and from JSON, the shared progression part first and then the push
 * length nested under its own key.
 */
#include "gathering/progression/FishingProgression.h"

#include <nlohmann/json.hpp>

#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const FishingProgression& value) {
    // The base version starts a new object, so a key written before this call would be lost.
    to_json(json, static_cast<const ProgressionConfig&>(value));
    json["levelData"] = {{"pushLengthPercent", value.levelData.pushLengthPercent}};
}

void from_json(const nlohmann::ordered_json& json, FishingProgression& value) {
    using namespace progression_json;
    from_json(json, static_cast<ProgressionConfig&>(value));
    value.levelData.pushLengthPercent = Float(Member(json, "levelData"), "pushLengthPercent", 0);
}

}  // namespace Dravik::Tessel
