#include "core/player/UserModelJSON.h"

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"

namespace {

template <class Json>
void Write(Json& json, const UserModelJSON& user) {
    json = Json::object();
    json["UserGold"] = user.UserGold;
    json["UserLE"] = user.UserLE;
    json["UserWood"] = user.UserWood;
    json["ChoppingLevel"] = user.ChoppingLevel;
    json["MiningLevel"] = user.MiningLevel;
    json["FishingLevel"] = user.FishingLevel;
    json["ChoppingExp"] = user.ChoppingExp;
    json["FishingExp"] = user.FishingExp;
    json["MiningExp"] = user.MiningExp;
}

template <class Json>
void Read(const Json& json, UserModelJSON& user) {
    user = UserModelJSON{};
    constexpr const char* kRecord = "UserModelJSON";
    record_fields::ReadInteger(json, kRecord, "UserGold", user.UserGold);
    record_fields::ReadInteger(json, kRecord, "UserLE", user.UserLE);
    record_fields::ReadInteger(json, kRecord, "UserWood", user.UserWood);
    record_fields::ReadInteger(json, kRecord, "ChoppingLevel", user.ChoppingLevel);
    record_fields::ReadInteger(json, kRecord, "MiningLevel", user.MiningLevel);
    record_fields::ReadInteger(json, kRecord, "FishingLevel", user.FishingLevel);
    record_fields::ReadInteger(json, kRecord, "ChoppingExp", user.ChoppingExp);
    record_fields::ReadInteger(json, kRecord, "FishingExp", user.FishingExp);
    record_fields::ReadInteger(json, kRecord, "MiningExp", user.MiningExp);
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
