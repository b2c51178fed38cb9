#pragma once
// Turns a map text into placed tiles under `tileParent`: each cell's kind from its own template
// in the catalogue, or from the fallback template of its number group dressed with the kind's
// sprite view. Tiles are placed by their tile coordinates, grouped by kind, and measured for the
// camera. Only `data` is placed; the games place their trees and chests through SpawnTile.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "minigames/tilemap/Tile.h"
#include "minigames/tilemap/TileObject.h"
#include "minigames/tilemap/WorldData.h"

class MapGenerator : public engine::Component {
public:
    using TileList = std::vector<engine::Ref<Tile>>;

    MapGenerator() = default;
    MapGenerator(const MapGenerator&) = default;

    std::shared_ptr<TileObject> tileObject;
    engine::Ref<engine::Transform> tileParent;  // null: the tiles go under this object
    // Centre of the placed tiles in (x, y), extent in (width, height).
    engine::Rect bound{};
    WorldData worldData;
    engine::Ref<engine::GameObject> iosWorld;
    std::map<TileEnum, TileList> tileAll;
    // Minimum corner in (x, y), maximum corner in the (width, height) slots.
    engine::Rect boundMinMax{};

    // Parses and places the map (a text that cannot be read places nothing).
    void Generate(std::string_view text);
    // Makes one tile of the cell's kind under the tile parent, not yet positioned; null (with an
    // error line) when the catalogue cannot make it.
    Tile* SpawnTile(const TileData& cell);
    // The bounds again, over every direct child of the tile parent (trees and chests included).
    void CalculateMinMax();

    const std::map<TileEnum, TileList>& GetTiles() const { return tileAll; }
    // The placed tiles of one kind; empty when none was placed.
    const TileList& GetTiles(TileEnum kind) const;
    // The placed tiles of each listed kind that has any, kind by kind in the given order.
    TileList GetTiles(std::span<const TileEnum> kinds) const;
    engine::Vec2 GetEntry() const { return {worldData.posEntryX, worldData.posEntryY}; }
    engine::Rect GetBound() const { return bound; }
    engine::Rect getBoundMinMax() const { return boundMinMax; }
    const WorldData& getWorldData() const { return worldData; }

    // The tile parent's object.
    engine::GameObject& tileRoot() const;

    std::string typeName() const override { return "MapGenerator"; }

private:
    struct Extremes;
    void SetBounds(const Extremes& extremes);
    Tile* Copy(Tile& original);
};
