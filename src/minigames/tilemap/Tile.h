#pragma once
// A placed map tile: the renderer that shows it and the kind it was placed as.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/world/SpriteRenderer.h"
#include "minigames/tilemap/TileEnum.h"

class Tile : public engine::Component {
public:
    Tile() = default;
    Tile(const Tile&) = default;

    engine::Ref<engine::SpriteRenderer> sprite;
    TileEnum tile{};

    std::string typeName() const override;
};
