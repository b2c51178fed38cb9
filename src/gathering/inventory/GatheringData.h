#pragma once
// Marker of the gathering data's scene object; it does nothing.
#include <string>

#include "engine/scene/Component.h"

namespace Dravik::Tessel {

class GatheringData : public engine::Component {
public:
    std::string typeName() const override { return "GatheringData"; }
};

}  // namespace Dravik::Tessel
