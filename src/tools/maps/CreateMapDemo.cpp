/*
 * Turns the cells of a tile map into map text and paints map text back, using asset names to go
 * from asset to kind and a dictionary to go from kind to asset.
 */
#include "tools/maps/CreateMapDemo.h"

#include "engine/base/Log.h"

namespace {

TileEnum KindNamed(const std::string& name) {
    return ParseTileEnum(name).value_or(static_cast<TileEnum>(0));
}

}  // namespace

void CreateMapDemo::BuildDictionary() {
    tileBaseDict.clear();
    for (const auto& asset : tileBaseList) {
        if (asset) tileBaseDict[KindNamed(asset->name)] = asset;
    }
}

WorldData CreateMapDemo::ReadTilemap() const {
    WorldData map;
    if (!tilemap) return map;
    engine::CellBounds bounds = tilemap->cellBounds();
    auto block = tilemap->GetTilesBlock(bounds);
    if (block.empty()) return map;
    for (int c = 0; c < bounds.size.x; ++c) {
        for (int r = 0; r < bounds.size.y; ++r) {
            // The block is stored row by row: with bounds 4 wide, column 1 of row 2 is at 1 + 2 *
            // 4 = 9.
            const auto& asset = block[size_t(c) + size_t(r) * size_t(bounds.size.x)];
            if (asset) map.data.push_back({c, r, 0, KindNamed(asset->name), 0});
        }
    }
    return map;
}

void CreateMapDemo::Start() {
    // The dictionary must be filled before painting looks kinds up in it, and the tile map must be
    // read before `Generate` clears it.
    BuildDictionary();
    WriteString(ReadTilemap().ToJson());
    if (isLoadJson) Generate(mapData);
}

void CreateMapDemo::Generate(std::string_view text) {
    if (!tilemap) {
        engine::Log::Error("CreateMapDemo: no tile map to paint");
        return;
    }
    tilemap->ClearAllTiles();
    // Only `data` is painted, not the tree lists. Unreadable text parses as an empty map, so the
    // tile map stays cleared.
    for (const TileData& cell : WorldData::Parse(text).data) {
        auto found = tileBaseDict.find(cell.tile);
        if (found != tileBaseDict.end()) tilemap->SetTile(cell.GetPosition(), found->second);
    }
}

void CreateMapDemo::WriteString(const std::string& /*text*/) {}
