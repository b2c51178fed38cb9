#pragma once
// The chest game's chest template: the chest picture of the tile art, drawn by the block's
// bottom corner like every tile, and a box collider over the chest that takes the press.
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "minigames/chest/TreasureChestTile.h"

namespace TreasureChestTemplate {

inline constexpr const char* kSprite = "tilemap/treasure_chest";

// Made under `holder`, which the caller keeps inactive; without a sprite cache it has no
// picture but still takes presses.
TreasureChestTile& Make(engine::GameObject& holder, engine::SpriteCache* sprites);

}  // namespace TreasureChestTemplate
