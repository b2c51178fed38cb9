/*
 * Turns the text of a configuration cell into a reward table. FromCell checks nesting, syntax and
 * top-level type, then get() runs from_json, which takes the flag itself and leaves the list to
 * the shared reader.
 */
#include "gathering/inventory/GatheringRewardArray.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonDepth.h"
#include "engine/base/Log.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/inventory/RewardJson.h"

namespace Dravik::Tessel {

GatheringRewardArray GatheringRewardArray::FromCell(std::string_view text, std::string_view cell) {
    // Nesting is measured on the raw text, before a tree is built that later steps such as dump()
    // would walk recursively.
    if (!engine::JsonDepth::Within(text)) {
        engine::Log::Error(std::string(cell) + " is nested too deeply; no rewards");
        return {};
    }
    // The false turns parse exceptions off: malformed text comes back as a discarded value and is
    // handled below.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(std::string(cell) + " is not a reward object; no rewards: \"" +
                           ConfigCells::Excerpt(text) + "\"");
        return {};
    }
    return json.get<GatheringRewardArray>();
}

void from_json(const nlohmann::ordered_json& json, GatheringRewardArray& array) {
    array = GatheringRewardArray{};
    if (!json.is_object()) return;
    if (auto random = json.find("isRandom"); random != json.end()) {
        // A value such as 1 or "true" is not converted; isRandom stays false and the data is still
        // read.
        if (random->is_boolean()) {
            array.isRandom = random->get<bool>();
        } else {
            engine::Log::Error("GatheringRewardArray: \"isRandom\" is not a boolean: " +
                               random->dump());
        }
    }
    reward_json::ReadObjects(json, "data", "GatheringRewardArray", array.data);
}

}  // namespace Dravik::Tessel
