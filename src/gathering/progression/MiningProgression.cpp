/*
 * Converts a mining level to and from JSON, adding the mining game's values in a nested object
 * beside the shared progression keys.
 */
#include "gathering/progression/MiningProgression.h"

#include <nlohmann/json.hpp>

#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const MiningProgression& value) {
    // Resets json to a new object, so the nested values have to be added after it.
    to_json(json, static_cast<const ProgressionConfig&>(value));
    json["levelData"] = {
        {"LimitTime", value.levelData.LimitTime},
        {"metalBarrel", value.levelData.metalBarrel},
        {"hookStengthIncreasePercent", value.levelData.hookStengthIncreasePercent}};
}

void from_json(const nlohmann::ordered_json& json, MiningProgression& value) {
    using namespace progression_json;
    from_json(json, static_cast<ProgressionConfig&>(value));
    const auto& data = Member(json, "levelData");
    // The fallback is taken from a fresh MiningLevelData, so the struct stays the one place that
    // sets the default time. The base reader resets only its own fields, not these.
    value.levelData.LimitTime = Float(data, "LimitTime", MiningLevelData{}.LimitTime);
    value.levelData.metalBarrel = Bool(data, "metalBarrel").value_or(false);
    value.levelData.hookStengthIncreasePercent = Float(data, "hookStengthIncreasePercent", 0);
}

}  // namespace Dravik::Tessel
