#pragma once
// Builds the tile catalogue (TileObject) from its JSON asset:
//   {"templates": [{"tile": "Grass_2", "sprite": "tilemap/grass_2"},
//                  {"tile": "Tree_Com", "sprite": "...", "root": "...", "type": "TreeTile"}],
//    "views": [{"tile": "obj_tree_dong", "sprite": "...", "root": "..."}]}
// "tile" is a kind's name or number. Sprites are looked up in the sprite cache (none without
// one) and drawn with their pivot at the bottom corner of the block. Templates are objects
// under an inactive holder, so they are never drawn and their copies start active.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "minigames/tilemap/TileObject.h"

namespace TileCatalogue {

inline constexpr const char* kAssetPath = "tilemap/catalogue.json";

// Reads `text` into a new catalogue whose templates live under `holder` (made inactive). A
// malformed catalogue or entry gives an error line; the entries that read are kept.
std::shared_ptr<TileObject> Build(std::string_view text, engine::GameObject& holder,
                                  engine::SpriteCache* sprites);
// The catalogue asset of the game (assets/tilemap/catalogue.json).
std::shared_ptr<TileObject> Load(engine::GameObject& holder, engine::SpriteCache* sprites);

// A tile template: an object with an isometric placement, a sprite renderer and a Tile (a
// TreeTile with a stump renderer on a hidden child "Root" when `tree`).
Tile& MakeTemplate(engine::GameObject& holder, TileEnum kind,
                   std::shared_ptr<const engine::Sprite> sprite, bool tree = false,
                   std::shared_ptr<const engine::Sprite> root = nullptr);

// The pivot tiles are drawn by: the bottom corner of the block.
std::shared_ptr<const engine::Sprite> TileSprite(engine::SpriteCache* sprites,
                                                 std::string_view path);

}  // namespace TileCatalogue
