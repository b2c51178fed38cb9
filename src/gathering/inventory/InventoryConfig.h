#pragma once
// The display table of the item kinds: an authored data asset (assets/gathering/inventory.json,
// {"views": [InventoryViewConfig...]}). The lookup builds its map from the rows on first use; a
// later row for a kind already listed is skipped with a warning.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gathering/inventory/InventoryViewConfig.h"

namespace Dravik::Tessel {

class InventoryConfig {
public:
    static constexpr const char* kAssetPath = "gathering/inventory.json";

    std::vector<InventoryViewConfig> views;

    // None (with the reason) when the text is not a JSON object; rows that are not objects are
    // skipped.
    static std::optional<InventoryConfig> Read(std::string_view text, std::string* error = nullptr);
    // The bundled table, read on first use; empty (with an error line) when missing or damaged.
    static std::shared_ptr<InventoryConfig> Default();

    // The kind's row; none, with the warning "cannot find view with item <kind>", for a kind the
    // table lacks.
    const InventoryViewConfig* GetView(GatheringItemInventory tile);

private:
    std::optional<std::map<GatheringItemInventory, std::size_t>> _dict;
};

}  // namespace Dravik::Tessel
