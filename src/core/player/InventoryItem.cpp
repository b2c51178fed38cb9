/*
 * Converts one item stack to and from JSON, with the overloads for both nlohmann types forwarding
 * to shared templates so that keys and rules cannot drift apart.
 */
#include "core/player/InventoryItem.h"

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"

namespace Dravik::Tessel {
namespace {

template <class Json>
void Write(Json& json, const InventoryItem& item) {
    json = Json::object();
    json["ID"] = item.ID;
    json["count"] = item.count;
    json["type"] = static_cast<std::int32_t>(item.type);
}

template <class Json>
void Read(const Json& json, InventoryItem& item) {
    // Starting from a default item means an absent key gives 0, not what the caller's item held
    // before.
    item = InventoryItem{};
    record_fields::ReadInteger(json, "InventoryItem", "ID", item.ID);
    record_fields::ReadInteger(json, "InventoryItem", "count", item.count);
    // Read as a plain integer because ReadInteger clamps by numeric_limits, which has no real
    // bounds for an enum.
    std::int32_t type = 0;
    record_fields::ReadInteger(json, "InventoryItem", "type", type);
    item.type = static_cast<GatheringItemInventory>(type);
}

}  // namespace

void to_json(nlohmann::json& json, const InventoryItem& value) {
    Write(json, value);
}

void to_json(nlohmann::ordered_json& json, const InventoryItem& value) {
    Write(json, value);
}

void from_json(const nlohmann::json& json, InventoryItem& value) {
    Read(json, value);
}

void from_json(const nlohmann::ordered_json& json, InventoryItem& value) {
    Read(json, value);
}

}  // namespace Dravik::Tessel
