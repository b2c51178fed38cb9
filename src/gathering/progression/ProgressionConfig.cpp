/*
 * Reads and writes the fields shared by the tool levels; the per-tool converters call these
 * functions first and then handle their own part.
 */
#include "gathering/progression/ProgressionConfig.h"

#include <nlohmann/json.hpp>

#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

// Only the level being left supplies the text; the second level does not affect it.
std::string ProgressionConfig::GetDescription(const ProgressionConfig& from,
                                              const ProgressionConfig&) {
    return from.toNextLevelDecription;
}

void to_json(nlohmann::ordered_json& json, const ProgressionConfig& value) {
    json = nlohmann::ordered_json::object();
    json["gameType"] = static_cast<int>(value.gameType);
    json["exp"] = value.exp;
    json["upgradeLEFee"] = value.upgradeLEFee;
    // An unset list is written as null and an empty one as an empty array, so the difference
    // survives a round trip.
    if (value.requiements) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& item : *value.requiements)
            list.push_back(nlohmann::ordered_json(item));
        json["requiements"] = std::move(list);
    } else {
        json["requiements"] = nullptr;
    }
    json["toNextLevelDecription"] = value.toNextLevelDecription;
}

void from_json(const nlohmann::ordered_json& json, ProgressionConfig& value) {
    // Clears what the object held before, so the fallbacks below are the struct's defaults, and
    // input that is not an object yields exactly those.
    value = ProgressionConfig{};
    if (!json.is_object()) return;
    if (auto type = progression_json::Int(json, "gameType"))
        if (auto parsed = ParseMiniGameType(std::to_string(*type))) value.gameType = *parsed;
    value.exp = progression_json::Int(json, "exp").value_or(value.exp);
    value.upgradeLEFee = progression_json::Int(json, "upgradeLEFee").value_or(value.upgradeLEFee);
    value.toNextLevelDecription = progression_json::Text(json, "toNextLevelDecription");
    auto list = json.find("requiements");
    if (list != json.end() && list->is_array()) {
        // Set as soon as an array is found, so an array without a single object gives an empty
        // list, while null or a missing key leaves it unset.
        value.requiements.emplace();
        for (const auto& item : *list) {
            if (item.is_object()) value.requiements->push_back(item.get<InventoryItem>());
        }
    }
}

}  // namespace Dravik::Tessel
