#pragma once
// Long fast jumps: a target within 0.7 of the difficulty, at two to four times its speed.
#include "minigames/fishing/IFishMove.h"

class FishMoveDart : public IFishMove {
public:
    FishMoveDart() = default;
    FishMoveDart(const FishMoveDart&) = default;

    std::string typeName() const override { return "FishMoveDart"; }

protected:
    void RunFish() override;
};
