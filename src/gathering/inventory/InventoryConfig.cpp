/*
 * Loads the item display table and finds rows by item kind. Default reads the asset once and hands
 * the same instance to each caller. GetView indexes the rows on its first call and does not
 * rebuild the index, so views has to be complete before the first lookup.
 */
#include "gathering/inventory/InventoryConfig.h"

#include <nlohmann/json.hpp>

#include "core/foundation/EnumMembers.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

std::optional<InventoryConfig> InventoryConfig::Read(std::string_view text, std::string* error) {
    const auto json = progression_json::Parse(text);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = "the item table is not a JSON object";
        return std::nullopt;
    }
    InventoryConfig config;
    auto list = json.find("views");
    if (list != json.end() && list->is_array()) {
        for (const auto& row : *list) {
            if (row.is_object()) config.views.push_back(row.get<InventoryViewConfig>());
        }
    }
    return config;
}

std::shared_ptr<InventoryConfig> InventoryConfig::Default() {
    // The static is initialised once, whatever the outcome: after a failed read the empty table is
    // kept and the asset is not tried again.
    static const std::shared_ptr<InventoryConfig> shared = [] {
        auto text = engine::Resources::LoadText(kAssetPath);
        // This reason stands when there is no text; Read replaces it when the text is no JSON
        // object.
        std::string error = "the asset is missing";
        auto read = text ? Read(*text, &error) : std::nullopt;
        if (!read) {
            engine::Log::Error(std::string("Item table ") + kAssetPath + ": " + error);
            read.emplace();
        }
        return std::make_shared<InventoryConfig>(std::move(*read));
    }();
    return shared;
}

const InventoryViewConfig* InventoryConfig::GetView(GatheringItemInventory tile) {
    if (!_dict) {
        _dict.emplace();
        for (std::size_t i = 0; i < views.size(); ++i) {
            // emplace leaves an existing key alone: with the same kind in rows 0 and 3, the index
            // keeps 0.
            if (!_dict->emplace(views[i].type, i).second)
                engine::Log::Warning("Item table: " + std::string(EnumName(views[i].type)) +
                                     " is listed twice; the first row holds");
        }
    }
    auto it = _dict->find(tile);
    // The pointer leads into views, so it holds only until that vector is changed.
    if (it != _dict->end()) return &views[it->second];
    engine::Log::Warning("cannot find view with item " + std::string(EnumName(tile)));
    return nullptr;
}

}  // namespace Dravik::Tessel
