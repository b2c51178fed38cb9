#pragma once
// The picture of one kind of route node. A node finds its blueprint by its blueprintName, so
// `name` is the type's member name ("Mining").
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "gathering/config/MiniGameType.h"

namespace Dravik::Tessel {

struct NodeBlueprint {
    std::shared_ptr<const engine::Sprite> sprite;
    MiniGameType nodeType = MiniGameType::Chopping;
    std::string name;
};

}  // namespace Dravik::Tessel
