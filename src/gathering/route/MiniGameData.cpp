/*
 * Converts one node entry to and from JSON. Reading starts from a default record and, where a
 * value cannot be used, logs a warning and carries on, so a bad entry does not stop the rest of
 * the layer from loading.
 */
#include "gathering/route/MiniGameData.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "gathering/route/RecordJson.h"

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const MiniGameData& data) {
    json = nlohmann::ordered_json::object();
    json["nodeType"] = static_cast<int>(data.nodeType);
    json["SkipLE"] = data.SkipLE;
    json["startGameStaminaFee"] = data.startGameStaminaFee;
    json["outGoing"] = data.outGoing;
}

void from_json(const nlohmann::ordered_json& json, MiniGameData& data) {
    data = MiniGameData{};
    constexpr const char* kRecord = "MiniGameData";
    // With the key missing this stays 0, and the text "0" is what gets parsed.
    std::int32_t type = 0;
    record_json::ReadInteger(json, kRecord, "nodeType", type);
    if (auto parsed = ParseMiniGameType(std::to_string(type))) {
        data.nodeType = *parsed;
    } else {
        engine::Log::Warning("MiniGameData: \"nodeType\" " + std::to_string(type) +
                             " is no node type; Boss taken");
        data.nodeType = MiniGameType::Boss;
    }
    record_json::ReadInteger(json, kRecord, "SkipLE", data.SkipLE);
    record_json::ReadInteger(json, kRecord, "startGameStaminaFee", data.startGameStaminaFee);
    // Anything but an object, or a list that is absent or no array, leaves outGoing empty without
    // a warning.
    if (!json.is_object()) return;
    auto list = json.find("outGoing");
    if (list == json.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        // The value is compared as 64 bits before narrowing, so 3000000000 is warned about and not
        // wrapped into some other column.
        if (entry.is_number_integer() && entry.get<std::int64_t>() >= INT32_MIN &&
            entry.get<std::int64_t>() <= INT32_MAX) {
            data.outGoing.push_back(entry.get<std::int32_t>());
        } else {
            engine::Log::Warning("MiniGameData: an \"outGoing\" entry is no column: " +
                                 entry.dump());
        }
    }
}

}  // namespace Dravik::Tessel
