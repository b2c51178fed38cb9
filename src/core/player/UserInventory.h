#pragma once
// The gathering inventory (no slot limit) or the 20-slot travel bag.
// JSON: {"MaxSlot": n, "items": [ {"ID": n, "count": n, "type": n}, ... ]}; write it into an
// nlohmann::ordered_json to keep that key order.
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "core/player/InventoryItem.h"

struct UserInventory {
    static constexpr std::int32_t kInventorySlots = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t kTravelBagSlots = 20;

    std::int32_t MaxSlot = 0;
    std::vector<Dravik::Tessel::InventoryItem> items;

    bool operator==(const UserInventory&) const = default;
};

void to_json(nlohmann::json& json, const UserInventory& value);
void to_json(nlohmann::ordered_json& json, const UserInventory& value);
void from_json(const nlohmann::json& json, UserInventory& value);
void from_json(const nlohmann::ordered_json& json, UserInventory& value);
