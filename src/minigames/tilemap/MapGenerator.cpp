/*
 * Parses a map text, spawns a tile for each cell and files it by kind, widening the bounds as
 * tiles are placed. A cell's kind is looked up in the catalogue first as a template of its own,
 * then as a shared fallback dressed with the kind's view. Other code can spawn further tiles
 * through the same route; these don't enter the kind lists or the bounds until CalculateMinMax
 * measures the parent's children again.
 */
#include "minigames/tilemap/MapGenerator.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/world/Isometric.h"
#include "minigames/chopping/TreeTile.h"

// Starts inside out, with the minimum at 2^31 and the maximum at -2^31, so the first point within
// that range sets all four sides.
struct MapGenerator::Extremes {
    float minX = 2147483648.f, minY = 2147483648.f;
    float maxX = -2147483648.f, maxY = -2147483648.f;

    void Widen(engine::Vec3 p) {
        if (p.x < minX) minX = p.x;
        if (p.x > maxX) maxX = p.x;
        if (p.y < minY) minY = p.y;
        if (p.y > maxY) maxY = p.y;
    }
};

namespace {

// Picks the shared template by number: 800 gives Ground_Com, 801 to 899 give obj_none_interact,
// and 900 gives Tree_Com.
TileEnum FallbackKind(TileEnum kind) {
    std::int32_t number = TileNumber(kind);
    if (number >= 801 && number <= 899) return TileEnum::obj_none_interact;
    if (number <= 800) return TileEnum::Ground_Com;
    return TileEnum::Tree_Com;
}

}  // namespace

engine::GameObject& MapGenerator::tileRoot() const {
    return tileParent ? tileParent->gameObject() : gameObject();
}

void MapGenerator::Generate(std::string_view text) {
    worldData = WorldData::Parse(text);
    tileAll.clear();
    // Each kind's list sized once: a large map would otherwise regrow its lists many times.
    std::map<TileEnum, size_t> counts;
    for (const TileData& cell : worldData.data)
        ++counts[cell.tile];
    for (const auto& [kind, count] : counts)
        tileAll[kind].reserve(count);
    Extremes extremes;
    for (const TileData& cell : worldData.data) {
        Tile* tile = SpawnTile(cell);
        // A cell that can't be made is skipped, so it neither stops the map nor widens the bounds.
        if (!tile) {
            engine::Log::Error("Cannot find tile: " + TileEnumName(cell.tile));
            continue;
        }
        auto* iso = tile->GetComponent<engine::IsoTransform>();
        if (!iso) iso = &tile->gameObject().AddComponent<engine::IsoTransform>();
        iso->setIsoPosition({float(cell.x), float(cell.y), float(cell.z)});
        // Read after the tile coordinates are set, since the bounds are measured in world
        // positions and not in cells.
        extremes.Widen(tile->transform().position());
        tileAll[cell.tile].emplace_back(tile);
    }
    // Reserving created an entry for each kind in the map, even one whose cells all failed.
    // Dropping the empty ones leaves just the kinds that were placed.
    std::erase_if(tileAll, [](const auto& entry) { return entry.second.empty(); });
    SetBounds(extremes);
}

Tile* MapGenerator::Copy(Tile& original) {
    auto& copy = engine::Instantiate(original.gameObject(), &tileRoot());
    // The copy's Tile is the one that matches the template's own (a subclass stays a subclass).
    for (auto& component : copy.components()) {
        if (auto* tile = dynamic_cast<Tile*>(component.get())) return tile;
    }
    return nullptr;
}

Tile* MapGenerator::SpawnTile(const TileData& cell) {
    if (tileObject) {
        if (Tile* own = tileObject->GetTile(cell.tile)) {
            Tile* copy = Copy(*own);
            // Stamped with the cell's kind, which is what later code reads, whatever the template
            // carried.
            if (copy) copy->tile = cell.tile;
            return copy;
        }
    }
    Tile* fallback = tileObject ? tileObject->GetTile(FallbackKind(cell.tile)) : nullptr;
    if (!fallback) {
        engine::Log::Error("Cannot find tile: " + TileEnumName(cell.tile));
        return nullptr;
    }
    // The fallback came from tileObject, so the pointer is known to be set here.
    const DynamicTileSprite* view = tileObject->GetView(cell.tile);
    if (!view) {
        engine::Log::Error("Cannot find view: " + TileEnumName(cell.tile));
        return nullptr;
    }
    Tile* copy = Copy(*fallback);
    if (!copy) return nullptr;
    if (copy->sprite) copy->sprite->sprite = view->sprite;
    // An exact type match: a class derived from TreeTile would not get its stump picture here.
    if (typeid(*copy) == typeid(TreeTile)) {
        auto* tree = static_cast<TreeTile*>(copy);
        if (tree->rootImg) tree->rootImg->sprite = view->root;
    }
    copy->tile = cell.tile;
    return copy;
}

void MapGenerator::CalculateMinMax() {
    Extremes extremes;
    engine::GameObject& root = tileRoot();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::GameObject& child = root.child(i);
        // Children already marked for destruction are still listed under the parent and must not
        // stretch the bounds.
        if (child.isDestroying()) continue;
        extremes.Widen(child.transform().position());
    }
    SetBounds(extremes);
}

void MapGenerator::SetBounds(const Extremes& e) {
    // With x from -2 to 6 the centre is 2 and the width 8.
    bound = {(e.minX + e.maxX) / 2, (e.minY + e.maxY) / 2, std::fabs(e.maxX - e.minX),
             std::fabs(e.maxY - e.minY)};
    boundMinMax = {e.minX, e.minY, e.maxX, e.maxY};
}

const MapGenerator::TileList& MapGenerator::GetTiles(TileEnum kind) const {
    // One shared empty list gives a missing kind something lasting to refer to. A list returned
    // from tileAll is valid only until the next Generate clears the map.
    static const TileList kNone;
    auto found = tileAll.find(kind);
    return found == tileAll.end() ? kNone : found->second;
}

// Returns a copy, so it survives a later Generate. A kind listed twice contributes its tiles
// twice.
MapGenerator::TileList MapGenerator::GetTiles(std::span<const TileEnum> kinds) const {
    TileList out;
    for (TileEnum kind : kinds) {
        auto found = tileAll.find(kind);
        if (found != tileAll.end())
            out.insert(out.end(), found->second.begin(), found->second.end());
    }
    return out;
}
