/*
 * Converts the farming totals to and from JSON through one table that both directions walk, so a
 * member without a row is neither written nor read.
 */
#include "core/player/UserFarmingStats.h"

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"

namespace {

// Row order is the key order in an ordered_json; plain nlohmann::json sorts its keys. Rows accept
// std::int32_t members only.
constexpr record_fields::IntegerField<UserFarmingStats> kFields[] = {
    {"totalHarvestable", &UserFarmingStats::totalHarvestable},
    {"qbxToFarm", &UserFarmingStats::qbxToFarm},
    {"qbxMyFarmed", &UserFarmingStats::qbxMyFarmed},
    {"seedsMyFarmed", &UserFarmingStats::seedsMyFarmed},
    {"leWallet", &UserFarmingStats::leWallet},
    {"usagesSunflower", &UserFarmingStats::usagesSunflower},
};

template <class Json>
void Write(Json& json, const UserFarmingStats& value) {
    record_fields::WriteIntegers(json, value, kFields);
}

template <class Json>
void Read(const Json& json, UserFarmingStats& value) {
    // The record is reset first, so a partial reply leaves zeros, not earlier totals. A value of
    // 3000000000 is clamped to 2147483647.
    record_fields::ReadIntegers(json, "UserFarmingStats", value, kFields);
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
