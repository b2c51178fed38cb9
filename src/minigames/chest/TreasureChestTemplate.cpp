/*
 * Builds the chest object that the game copies for each placed chest, joining its picture, tile
 * position, press area and chest component.
 */
#include "minigames/chest/TreasureChestTemplate.h"

#include "engine/world/BoxCollider.h"
#include "engine/world/Isometric.h"
#include "engine/world/SpriteRenderer.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace TreasureChestTemplate {

TreasureChestTile& Make(engine::GameObject& holder, engine::SpriteCache* sprites) {
    auto& object = engine::GameObject::Create("TreasureChest", &holder);
    object.AddComponent<engine::IsoTransform>();
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = TileCatalogue::TileSprite(sprites, kSprite);
    // The chest's body in the picture (100 x 80 pixels, pivot at the bottom centre).
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // Measured in world units from the pivot: the box spans -0.25 to 0.25 across and 0.19 to 0.69
    // upwards. A change of picture or pivot needs new numbers here.
    collider.size = {0.5f, 0.5f};
    collider.offset = {0, 0.44f};
    auto& chest = object.AddComponent<TreasureChestTile>();
    chest.sprite = &renderer;
    chest.tile = TileEnum::TreasureChest;
    return chest;
}

}  // namespace TreasureChestTemplate
