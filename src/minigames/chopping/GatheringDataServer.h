#pragma once
// The chopping scene's map-layout holder: map texts (WorldData JSON) of the first and second
// version. The game plays a second-version map.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Dravik::Tessel {

class GatheringDataServer : public engine::Component {
public:
    std::vector<std::string> mapDataList;
    std::vector<std::string> mapDataListV2;

    // One text of mapDataListV2 drawn uniformly; "" (with an error line) when it is empty, which
    // the map builder takes as an empty map.
    std::string GetMap() const;

    std::string typeName() const override { return "GatheringDataServer"; }
};

}  // namespace Dravik::Tessel
