#pragma once
// A tree of the chopping game: a tile whose stump has a picture of its own.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/world/SpriteRenderer.h"
#include "minigames/tilemap/Tile.h"

class TreeTile : public Tile {
public:
    TreeTile() = default;
    TreeTile(const TreeTile&) = default;

    engine::Ref<engine::SpriteRenderer> rootImg;  // the stump

    std::string typeName() const override;
};
