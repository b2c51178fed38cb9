#pragma once
// The mining scene's map-layout holder. The game builds its field itself and never reads it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Dravik::Tessel {

class MiningDataServer : public engine::Component {
public:
    std::vector<std::string> mapDataList;

    // One text drawn uniformly; "" (with an error line) when the list is empty.
    std::string GetMap() const;

    std::string typeName() const override { return "MiningDataServer"; }
};

}  // namespace Dravik::Tessel
