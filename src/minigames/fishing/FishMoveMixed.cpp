/*
 * At y 100 with difficulty 50, Go gets a whole-number target between 90 and 110.
 */
#include "minigames/fishing/FishMoveMixed.h"

#include <cmath>

void FishMoveMixed::RunFish() {
    const float d = float(difficult);
    float target = std::trunc(random->Range(y() - 0.2f * d, y() + 0.2f * d));
    Go(target, random->Range(0.5f * d, 2 * d), engine::Ease::InSine);
}
