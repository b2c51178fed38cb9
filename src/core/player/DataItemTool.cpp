/*
 * Converts DataItemTool to and from JSON through one pair of templates, used for both the
 * key-sorted json and the insertion-ordered ordered_json. Write names each member by hand, while
 * Read walks two tables that pair a key with a member pointer, so a new field has to be added on
 * both sides. The free functions at the end are the hooks the JSON library finds by argument
 * lookup.
 */
#include "core/player/DataItemTool.h"

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"

namespace {

constexpr const char* kRecord = "DataItemTool";

struct TextField {
    const char* key;
    std::string DataItemTool::*member;
};

constexpr record_fields::IntegerField<DataItemTool> kIntegers[] = {
    {"chanceDropSeed", &DataItemTool::chanceDropSeed},
    {"id", &DataItemTool::id},
    {"price", &DataItemTool::price},
    {"usages", &DataItemTool::usages},
    {"duration", &DataItemTool::duration},
};

constexpr TextField kTexts[] = {
    {"_id", &DataItemTool::_id},
    {"name", &DataItemTool::name},
    {"type", &DataItemTool::type},
    {"description", &DataItemTool::description},
    {"createdAt", &DataItemTool::createdAt},
    {"updatedAt", &DataItemTool::updatedAt},
};

template <class Json>
void Write(Json& json, const DataItemTool& value) {
    // Drops whatever `json` held before. The order of the lines below is the key order in
    // ordered_json.
    json = Json::object();
    json["chanceDropSeed"] = value.chanceDropSeed;
    json["_id"] = value._id;
    json["id"] = value.id;
    json["name"] = value.name;
    json["price"] = value.price;
    json["usages"] = value.usages;
    json["duration"] = value.duration;
    json["type"] = value.type;
    json["description"] = value.description;
    json["createdAt"] = value.createdAt;
    json["updatedAt"] = value.updatedAt;
}

template <class Json>
void Read(const Json& json, DataItemTool& value) {
    // Reset first, so a reused object keeps nothing from an earlier read and a missing or null
    // text stays at its default.
    value = DataItemTool{};
    if (!json.is_object()) return;
    for (const auto& field : kIntegers)
        record_fields::ReadInteger(json, kRecord, field.key, value.*field.member);
    for (const auto& field : kTexts) {
        auto it = json.find(field.key);
        if (it == json.end() || it->is_null()) continue;
        // A text of the wrong type is logged and skipped rather than thrown on: "name": 5 leaves
        // `name` at its default and reading goes on with the next field.
        if (it->is_string()) {
            value.*field.member = it->template get<std::string>();
        } else {
            engine::Log::Warning(std::string(kRecord) + ": \"" + field.key +
                                 "\" is not a text: " + it->dump());
        }
    }
}

}  // namespace

void to_json(nlohmann::json& json, const DataItemTool& value) {
    Write(json, value);
}

void to_json(nlohmann::ordered_json& json, const DataItemTool& value) {
    Write(json, value);
}

void from_json(const nlohmann::json& json, DataItemTool& value) {
    Read(json, value);
}

void from_json(const nlohmann::ordered_json& json, DataItemTool& value) {
    Read(json, value);
}
