#pragma once
// The fishing scene's map layouts and its local cast budget.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class FishingDataServer : public engine::Component {
public:
    FishingDataServer() = default;
    FishingDataServer(const FishingDataServer&) = default;

    std::vector<std::string> mapDataList;  // WorldData texts
    int LightEnergy = 0;                   // the budget the screen and the confirm popup show
    int NumberFishing = 0;                 // not read
    int PriceFishing = 0;                  // taken from LightEnergy per cast
    int SizeMap = 0;                       // the map to use; 0 when the object wakes

    // The map at SizeMap; an empty text (with an error line) when there is none.
    std::string GetMap() const;

    std::string typeName() const override { return "FishingDataServer"; }

protected:
    void Awake() override { SizeMap = 0; }
};
