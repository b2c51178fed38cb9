/*
 * Converts an inventory to and from JSON, leaving each stack to InventoryItem's own converters.
 * Reading keeps what it can: a malformed list or entry is skipped with a warning, and the rest
 * stays.
 */
#include "core/player/UserInventory.h"

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"

namespace {

template <class Json>
void Write(Json& json, const UserInventory& inventory) {
    json = Json::object();
    json["MaxSlot"] = inventory.MaxSlot;
    Json items = Json::array();
    for (const auto& item : inventory.items)
        items.push_back(Json(item));
    json["items"] = std::move(items);
}

template <class Json>
void Read(const Json& json, UserInventory& inventory) {
    // Clears old stacks first; otherwise the entries read below would be appended to them.
    inventory = UserInventory{};
    record_fields::ReadInteger(json, "UserInventory", "MaxSlot", inventory.MaxSlot);
    // Anything but an object yields the default inventory, without a warning.
    if (!json.is_object()) return;
    auto items = json.find("items");
    if (items == json.end() || items->is_null()) return;
    if (!items->is_array()) {
        engine::Log::Warning("UserInventory: \"items\" is not a list: " + items->dump());
        return;
    }
    for (const auto& entry : *items) {
        // InventoryItem's reader would turn a non-object into a default stack, so such entries are
        // dropped here. Later stacks then move up one place.
        if (!entry.is_object()) {
            engine::Log::Warning("UserInventory: an item is not an object: " + entry.dump());
            continue;
        }
        inventory.items.push_back(entry.template get<Dravik::Tessel::InventoryItem>());
    }
}

}  // namespace

void to_json(nlohmann::json& json, const UserInventory& value) {
    Write(json, value);
}

void to_json(nlohmann::ordered_json& json, const UserInventory& value) {
    Write(json, value);
}

void from_json(const nlohmann::json& json, UserInventory& value) {
    Read(json, value);
}

void from_json(const nlohmann::ordered_json& json, UserInventory& value) {
    Read(json, value);
}
