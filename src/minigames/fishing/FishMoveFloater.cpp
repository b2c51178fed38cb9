/*
 * A coin toss picks the direction: from y 100 with difficulty 50, to 50 or 150.
 */
#include "minigames/fishing/FishMoveFloater.h"

#include <cmath>

void FishMoveFloater::RunFish() {
    const float d = float(difficult);
    if (random->Range(0, 2) == 0) {
        Go(y() - d, 2 * d, engine::Ease::Linear);
    } else {
        Go(std::trunc(y() + d), 2 * d, engine::Ease::OutQuad);
    }
}
