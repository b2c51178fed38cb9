#pragma once
// Sinks steadily, rises with a slowing end.
#include "minigames/fishing/IFishMove.h"

class FishMoveFloater : public IFishMove {
public:
    FishMoveFloater() = default;
    FishMoveFloater(const FishMoveFloater&) = default;

    std::string typeName() const override { return "FishMoveFloater"; }

protected:
    void RunFish() override;
};
