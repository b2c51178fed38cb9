/*
 * Reads one row of the item display table, starting from defaults and replacing them key by key.
 * Enumerations come as numbers and are accepted only if they match a listed member.
 */
#include "gathering/inventory/InventoryViewConfig.h"

#include <nlohmann/json.hpp>

#include "core/foundation/EnumMembers.h"
#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {
namespace {

template <class Enum>
void ReadMember(const nlohmann::ordered_json& json, const char* key, Enum& out) {
    auto value = progression_json::Int(json, key);
    if (!value) return;
    // Compared with the list instead of cast directly, so no undefined value gets in: group 2
    // becomes Fish, while group 7 matches nothing and leaves Wood.
    for (const auto& member : EnumMembers<Enum>::kList) {
        if (static_cast<std::int32_t>(member.value) == *value) out = member.value;
    }
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, InventoryViewConfig& value) {
    value = InventoryViewConfig{};
    if (!json.is_object()) return;
    value.name = progression_json::Text(json, "name");
    ReadMember(json, "type", value.type);
    ReadMember(json, "group", value.group);
    ReadMember(json, "rarity", value.rarity);
    value.view = progression_json::Text(json, "view");
    value.stack = progression_json::Int(json, "stack").value_or(1);
    value.DropFrom = progression_json::Text(json, "DropFrom");
}

}  // namespace Dravik::Tessel
