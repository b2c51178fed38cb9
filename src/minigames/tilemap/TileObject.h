#pragma once
// The tile catalogue: tile templates by kind, and sprite views for kinds that are built from a
// shared fallback template. Each lookup is built from its list on first use; later changes to
// the lists are not seen.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "minigames/tilemap/DynamicTileSprite.h"
#include "minigames/tilemap/Tile.h"

class TileObject {
public:
    std::int32_t curWorldMap = 0;
    std::vector<std::string> worldMapData;
    std::vector<std::string> worldMapDataV2;
    std::vector<engine::Ref<Tile>> data;  // templates, each for the kind in its `tile`
    std::vector<DynamicTileSprite> dynamicTileView;

    // The template of `kind`, or null.
    Tile* GetTile(TileEnum kind);
    // The sprite view of `kind`, or null.
    const DynamicTileSprite* GetView(TileEnum kind);

private:
    // A kind listed twice keeps its first entry (with a warning).
    std::optional<std::unordered_map<std::int32_t, DynamicTileSprite>> _dictDynamic;
    std::optional<std::unordered_map<std::int32_t, engine::Ref<Tile>>> _dict;
};
