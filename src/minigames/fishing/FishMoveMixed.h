#pragma once
// Small slow moves: a target within a fifth of the difficulty, eased in.
#include "minigames/fishing/IFishMove.h"

class FishMoveMixed : public IFishMove {
public:
    FishMoveMixed() = default;
    FishMoveMixed(const FishMoveMixed&) = default;

    std::string typeName() const override { return "FishMoveMixed"; }

protected:
    void RunFish() override;
};
