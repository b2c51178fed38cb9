#pragma once
// Converts between the engine's plain 2D tile map and first-version map texts: when it starts,
// the tile map's cells become a map (whose text is made and not kept) and, when asked, a map
// text is painted onto the tile map. Tile assets are matched to kinds by their names.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/world/Tilemap.h"
#include "minigames/tilemap/WorldData.h"

class CreateMapDemo : public engine::Component {
public:
    CreateMapDemo() = default;
    CreateMapDemo(const CreateMapDemo&) = default;

    bool isLoadJson = false;  // paint `mapData` when starting
    std::string mapData;
    engine::Ref<engine::Tilemap> tilemap;
    std::string txtAsset;  // not read
    std::vector<std::shared_ptr<const engine::TileBase>> tileBaseList;
    std::map<TileEnum, std::shared_ptr<const engine::TileBase>> tileBaseDict;

    // Clears the tile map and sets the asset of each cell's kind at (x, y); cells whose kind
    // has no asset are skipped.
    void Generate(std::string_view text);
    // Does nothing: the converted text is not kept.
    void WriteString(const std::string& text);

    // The tile map's cells within its bounds as a first-version map, column by column, each
    // relative to the bounds' corner, kind 0 for an asset whose name is no kind.
    WorldData ReadTilemap() const;
    // Each asset under the kind its name parses to (0 when none); a later one replaces.
    void BuildDictionary();

    std::string typeName() const override { return "CreateMapDemo"; }

protected:
    void Start() override;
};
