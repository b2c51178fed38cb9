#pragma once
// Marker of the inventory's scene object; it does nothing.
#include <string>

#include "engine/scene/Component.h"

namespace Dravik::Tessel {

class InventoryClass : public engine::Component {
public:
    std::string typeName() const override { return "InventoryClass"; }
};

}  // namespace Dravik::Tessel
