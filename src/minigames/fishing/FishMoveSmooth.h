#pragma once
// Steady moves of the whole difficulty, up or down with equal odds.
#include "minigames/fishing/IFishMove.h"

class FishMoveSmooth : public IFishMove {
public:
    FishMoveSmooth() = default;
    FishMoveSmooth(const FishMoveSmooth&) = default;

    std::string typeName() const override { return "FishMoveSmooth"; }

protected:
    void RunFish() override;
};
