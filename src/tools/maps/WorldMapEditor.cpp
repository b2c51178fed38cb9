/*
 * Copies template tiles into an isometric palette and, in the other direction, turns arranged
 * tiles into map text. The export takes each tile's isometric position, sorts the whole-number
 * cells into three lists by kind and writes them as JSON. The palette goes under `world` while the
 * export looks below this component's own object, so palette tiles are exported only when they sit
 * there too.
 */
#include "tools/maps/WorldMapEditor.h"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/world/Isometric.h"

namespace {

std::int32_t Cut(float v) {
    // Positions far outside 32 bits do not come from a scene; clamp rather than overflow.
    double cut = std::trunc(double(v));
    // The comparison is negated so that NaN, which fails it, gives INT32_MIN instead of reaching
    // the cast, where it would be undefined. Ordinary values lose their fraction: 2.7 gives 2 and
    // -2.7 gives -2.
    if (!(cut > -2147483648.0)) return INT32_MIN;
    if (cut > 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(cut);
}

// An IsoTransform's own position wins; a tile without one has its local x and y converted through
// a default grid.
engine::Vec3 IsoPositionOf(const Tile& tile) {
    if (auto* iso = tile.GetComponent<engine::IsoTransform>()) return iso->isoPosition();
    engine::Vec3 local = tile.transform().localPosition();
    return engine::IsometricGrid{}.ToIso(local.xy());
}

}  // namespace

void WorldMapEditor::CreateTile() {
    if (!world) {
        engine::Log::Error("WorldMapEditor: no world to lay the palette in");
        return;
    }
    const size_t total = grounds.size() + objs.size();
    // Both lists share one counter: with 3 grounds and 2 objects, i = 3 is objs[0] and lands at x
    // 0, z 1.
    for (size_t i = 0; i < total; ++i) {
        bool ground = i < grounds.size();
        const Tile* original = ground ? prefab.get() : prefabObj.get();
        const auto& sprite = ground ? grounds[i] : objs[i - grounds.size()];
        // Tested for each picture, so an unset template matters only when its list has pictures;
        // copies already laid stay in the scene.
        if (!original) {
            engine::Log::Error("WorldMapEditor: no template for the palette");
            return;
        }
        auto& copy = engine::Instantiate(original->gameObject(), world.get());
        if (sprite) copy.setName(sprite->name);
        auto* tile = copy.GetComponent<Tile>();
        if (tile && tile->sprite) tile->sprite->sprite = sprite;
        auto* iso = copy.GetComponent<engine::IsoTransform>();
        if (!iso) iso = &copy.AddComponent<engine::IsoTransform>();
        float x = ground ? float(i) : float(i - grounds.size());
        iso->setIsoPosition({x, 0, ground ? 0.f : 1.f});
    }
}

void WorldMapEditor::DebugName() {
    std::string line;
    auto add = [&](const std::vector<std::shared_ptr<const engine::Sprite>>& sprites) {
        for (const auto& sprite : sprites) {
            std::string name = sprite ? sprite->name : std::string();
            for (char& ch : name) {
                if (ch == '+') ch = '_';
            }
            line += name + ",\n";
        }
    };
    add(grounds);
    add(objs);
    engine::Log::Info(line);
}

WorldData WorldMapEditor::BuildWorldData(const std::vector<PlacedTile>& tiles) {
    WorldData map;
    map.dataV2 = true;
    for (const PlacedTile& placed : tiles) {
        TileData cell{Cut(placed.iso.x), Cut(placed.iso.y), Cut(placed.iso.z), placed.tile, 0};
        std::int32_t number = TileNumber(placed.tile);
        if (number < 900)
            map.data.push_back(cell);
        else if (placed.tile == TileEnum::obj_root_com || placed.tile == TileEnum::obj_root_ice)
            map.bigTrees.push_back(cell);
        else
            map.trees.push_back(cell);
    }
    return map;
}

std::string WorldMapEditor::GenerateJSONData() {
    std::vector<PlacedTile> tiles;
    for (Tile* tile : gameObject().GetComponentsInChildren<Tile>())
        tiles.push_back({IsoPositionOf(*tile), tile->tile});
    std::string text = BuildWorldData(tiles).ToJson();
    const auto path = outputFolder / kFileName;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing first flushes the buffer, so the test below also catches a write that fails only at
    // the end.
    file.close();
    if (!file) {
        engine::Log::Error("WorldMapEditor: cannot write " + path.string());
        return "";
    }
    engine::Log::Info(text);
    return text;
}
