#pragma once
// The pictures that dress a shared fallback tile as one kind: the kind's own picture and, for
// trees, the stump's.
#include <memory>

#include "engine/render/Sprite.h"
#include "minigames/tilemap/TileEnum.h"

struct DynamicTileSprite {
    std::shared_ptr<const engine::Sprite> sprite;
    std::shared_ptr<const engine::Sprite> root;
    TileEnum tile{};
};
