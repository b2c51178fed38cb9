/*
 * Maps UserModelJSON to and from JSON through one table of key and member pairs. The four public
 * overloads forward to the Write and Read templates, which give both nlohmann JSON types the same
 * behaviour.
 */
#include "core/player/UserModelJSON.h"

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"

namespace {

// A field added to the struct needs a row here too, or it is neither written nor read.
constexpr record_fields::IntegerField<UserModelJSON> kFields[] = {
    {"UserGold", &UserModelJSON::UserGold},       {"UserLE", &UserModelJSON::UserLE},
    {"UserWood", &UserModelJSON::UserWood},       {"ChoppingLevel", &UserModelJSON::ChoppingLevel},
    {"MiningLevel", &UserModelJSON::MiningLevel}, {"FishingLevel", &UserModelJSON::FishingLevel},
    {"ChoppingExp", &UserModelJSON::ChoppingExp}, {"FishingExp", &UserModelJSON::FishingExp},
    {"MiningExp", &UserModelJSON::MiningExp},
};

// A template because nlohmann::json and ordered_json are distinct types.
template <class Json>
void Write(Json& json, const UserModelJSON& value) {
    record_fields::WriteIntegers(json, value, kFields);
}

template <class Json>
void Read(const Json& json, UserModelJSON& value) {
    record_fields::ReadIntegers(json, "UserModelJSON", value, kFields);
}

}  // namespace

void to_json(nlohmann::json& json, const UserModelJSON& value) {
    Write(json, value);
}

void to_json(nlohmann::ordered_json& json, const UserModelJSON& value) {
    Write(json, value);
}

void from_json(const nlohmann::json& json, UserModelJSON& value) {
    Read(json, value);
}

void from_json(const nlohmann::ordered_json& json, UserModelJSON& value) {
    Read(json, value);
}
