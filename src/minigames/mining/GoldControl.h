#pragma once
// A mined item of the mining field; the local gathering server rewards it by its kind.
#include <string>

#include "engine/scene/Component.h"
#include "gathering/server/MiningItemType.h"

namespace Dravik::Tessel {

class GoldControl : public engine::Component {
public:
    MiningItemType type = MiningItemType::Stone;

    std::string typeName() const override { return "GoldControl"; }
};

}  // namespace Dravik::Tessel
