#pragma once
// Rises steadily, drops with a slowing end.
#include "minigames/fishing/IFishMove.h"

class FishMoveSinker : public IFishMove {
public:
    FishMoveSinker() = default;
    FishMoveSinker(const FishMoveSinker&) = default;

    std::string typeName() const override { return "FishMoveSinker"; }

protected:
    void RunFish() override;
};
