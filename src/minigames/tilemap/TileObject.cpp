/*
 * Answers lookups by kind from two hash maps keyed by the kind's number, filled from the public
 * lists.
 */
#include "minigames/tilemap/TileObject.h"

#include "engine/base/Log.h"

namespace {

void WarnTwice(const char* list, TileEnum kind) {
    engine::Log::Warning(std::string("Tile catalogue: ") + list + " lists " + TileEnumName(kind) +
                         " twice; the first is kept");
}

}  // namespace

Tile* TileObject::GetTile(TileEnum kind) {
    if (!_dict) {
        _dict.emplace();
        for (const auto& ref : data) {
            if (!ref) continue;
            // `emplace` leaves an existing entry alone, which is what keeps the first of two
            // templates.
            if (!_dict->emplace(TileNumber(ref->tile), ref).second) WarnTwice("data", ref->tile);
        }
    }
    auto found = _dict->find(TileNumber(kind));
    return found == _dict->end() ? nullptr : found->second.get();
}

const DynamicTileSprite* TileObject::GetView(TileEnum kind) {
    if (!_dictDynamic) {
        _dictDynamic.emplace();
        for (const auto& view : dynamicTileView) {
            if (!_dictDynamic->emplace(TileNumber(view.tile), view).second)
                WarnTwice("dynamicTileView", view.tile);
        }
    }
    auto found = _dictDynamic->find(TileNumber(kind));
    // The pointer leads into the map itself, which these methods do not change once it is filled,
    // so later lookups leave it valid.
    return found == _dictDynamic->end() ? nullptr : &found->second;
}
