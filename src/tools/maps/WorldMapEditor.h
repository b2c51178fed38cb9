#pragma once
// The map editor's part that needs no editor: a palette of tile pictures laid out in an
// isometric scene, the pictures' names ready to paste as tile kinds, and the export of the
// tiles arranged below the editor's object as a version-2 map text, written to "map_data.txt"
// and to the log.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "minigames/tilemap/Tile.h"
#include "minigames/tilemap/WorldData.h"

class WorldMapEditor : public engine::Component {
public:
    static constexpr const char* kFileName = "map_data.txt";

    // One tile as arranged: its isometric position (fractions allowed) and kind.
    struct PlacedTile {
        engine::Vec3 iso;
        TileEnum tile{};
    };

    WorldMapEditor() = default;
    WorldMapEditor(const WorldMapEditor&) = default;

    std::vector<std::shared_ptr<const engine::Sprite>> grounds;
    std::vector<std::shared_ptr<const engine::Sprite>> objs;
    engine::Ref<Tile> prefab;
    engine::Ref<Tile> prefabObj;
    engine::Ref<engine::GameObject> world;
    std::vector<engine::Ref<engine::Transform>> contentMapTile;  // not read
    // Where "map_data.txt" goes (the working folder by default).
    std::filesystem::path outputFolder = ".";

    // Lays the palette under `world`: ground pictures at z 0, x 0, 1, ...; object pictures at
    // z 1 from x 0.
    void CreateTile();
    // Logs every picture's name, "+" made "_", each followed by ",\n".
    void DebugName();
    // Exports every Tile at and below this object; gives the text ("" when it cannot write
    // the file, with an error line).
    std::string GenerateJSONData();

    // The version-2 map of `tiles`: positions cut toward zero, obj 0, kinds below 900 in
    // `data`, 1012 and 1013 in `bigTrees`, other trees in `trees`.
    static WorldData BuildWorldData(const std::vector<PlacedTile>& tiles);

    std::string typeName() const override { return "WorldMapEditor"; }
};
