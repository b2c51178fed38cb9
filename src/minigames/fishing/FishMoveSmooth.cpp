/*
 * From y 100 with difficulty 50, the next target is 50 or 150.
 */
#include "minigames/fishing/FishMoveSmooth.h"

void FishMoveSmooth::RunFish() {
    const float d = float(difficult);
    Go(random->Range(0, 2) == 0 ? y() + d : y() - d, 2 * d, engine::Ease::Linear);
}
