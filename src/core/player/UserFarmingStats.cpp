#include "core/player/UserFarmingStats.h"

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"

namespace {

template <class Json>
void Write(Json& json, const UserFarmingStats& stats) {
    json = Json::object();
    json["totalHarvestable"] = stats.totalHarvestable;
    json["qbxToFarm"] = stats.qbxToFarm;
    json["qbxMyFarmed"] = stats.qbxMyFarmed;
    json["seedsMyFarmed"] = stats.seedsMyFarmed;
    json["leWallet"] = stats.leWallet;
    json["usagesSunflower"] = stats.usagesSunflower;
}

template <class Json>
void Read(const Json& json, UserFarmingStats& stats) {
    stats = UserFarmingStats{};
    constexpr const char* kRecord = "UserFarmingStats";
    record_fields::ReadInteger(json, kRecord, "totalHarvestable", stats.totalHarvestable);
    record_fields::ReadInteger(json, kRecord, "qbxToFarm", stats.qbxToFarm);
    record_fields::ReadInteger(json, kRecord, "qbxMyFarmed", stats.qbxMyFarmed);
    record_fields::ReadInteger(json, kRecord, "seedsMyFarmed", stats.seedsMyFarmed);
    record_fields::ReadInteger(json, kRecord, "leWallet", stats.leWallet);
    record_fields::ReadInteger(json, kRecord, "usagesSunflower", stats.usagesSunflower);
}

}  // namespace

void to_json(nlohmann::json& json, const UserFarmingStats& value) {
    Write(json, value);
}

void to_json(nlohmann::ordered_json& json, const UserFarmingStats& value) {
    Write(json, value);
}

void from_json(const nlohmann::json& json, UserFarmingStats& value) {
    Read(json, value);
}

void from_json(const nlohmann::ordered_json& json, UserFarmingStats& value) {
    Read(json, value);
}
