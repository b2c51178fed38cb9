/*
 * Converts a reward to and from JSON through one table that pairs each key with its struct member.
 * Writer and reader both walk that table, so a new member needs an entry there, and a larger array
 * size, to be saved and loaded.
 */
#include "gathering/inventory/RewardData.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Dravik::Tessel {

const std::array<record_fields::IntegerField<RewardData>, 8>& RewardData::Fields() {
    // The order here is the order of the written keys, as ordered_json keeps insertion order.
    static const std::array<record_fields::IntegerField<RewardData>, 8> fields = {{
        {"key", &RewardData::key},
        {"saplings", &RewardData::saplings},
        {"sunflower", &RewardData::sunflower},
        {"seed", &RewardData::seed},
        {"QBX", &RewardData::QBX},
        {"wood", &RewardData::wood},
        {"LE", &RewardData::LE},
        {"fish", &RewardData::fish},
    }};
    return fields;
}

void to_json(nlohmann::ordered_json& json, const RewardData& reward) {
    json = nlohmann::ordered_json::object();
    for (const auto& field : RewardData::Fields())
        json[field.key] = reward.*field.member;
}

void from_json(const nlohmann::ordered_json& json, RewardData& reward) {
    reward = RewardData{};
    if (!json.is_object()) return;
    for (const auto& field : RewardData::Fields()) {
        auto it = json.find(field.key);
        if (it == json.end()) continue;
        // Unsigned values get their own upper check because converting a huge one to int64 wraps:
        // 18446744073709551615 becomes -1 and passes the lower bound, but fails as uint64.
        // Fractions fail at once, even 2.0.
        const bool whole = it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN &&
                           (it->is_number_unsigned() ? it->get<std::uint64_t>() <= INT32_MAX
                                                     : it->get<std::int64_t>() <= INT32_MAX);
        if (whole) {
            reward.*field.member = it->get<std::int32_t>();
        } else {
            engine::Log::Error(std::string("RewardData: \"") + field.key +
                               "\" is not a 32-bit integer and is skipped: " + it->dump());
        }
    }
}

}  // namespace Dravik::Tessel
