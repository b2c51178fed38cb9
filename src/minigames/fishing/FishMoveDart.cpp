/*
 * At y 100 with difficulty 50, Go gets a whole-number target between 65 and 135.
 */
#include "minigames/fishing/FishMoveDart.h"

#include <cmath>

void FishMoveDart::RunFish() {
    const float d = float(difficult);
    float target = std::trunc(random->Range(y() - 0.7f * d, y() + 0.7f * d));
    Go(target, random->Range(2 * d, 4 * d), engine::Ease::Linear);
}
