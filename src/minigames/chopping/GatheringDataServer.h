#pragma once
// The chopping scene's map-layout holder: map texts (WorldData JSON) of the first and second
// version. The game plays a second-version map.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Dravik::Tessel {

class GatheringDataServer : public engine::Component {
public:
    // The chopping maps among the game's assets, by version.
    static constexpr std::array<const char*, 1> kAssetMaps = {"maps/chopping/chopping_v1.json"};
    static constexpr std::array<const char*, 3> kAssetMapsV2 = {
        "maps/chopping/chopping_v2_summer.json", "maps/chopping/chopping_v2_autumn.json",
        "maps/chopping/chopping_v2_winter.json"};

    std::vector<std::string> mapDataList;
    std::vector<std::string> mapDataListV2;

    // One text of mapDataListV2 drawn uniformly; "" (with an error line) when it is empty, which
    // the map builder takes as an empty map.
    std::string GetMap() const;
    // Fills both lists with the asset maps that can be read (an error line for each other).
    void LoadAssetMaps();

    std::string typeName() const override { return "GatheringDataServer"; }
};

}  // namespace Dravik::Tessel
