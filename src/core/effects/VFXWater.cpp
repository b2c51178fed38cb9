/*
 * Starts the base timer, then writes the amount: 5 shows "+5".
 */
#include "core/effects/VFXWater.h"

#include <string>

void VFXWater::Show(int numWater) {
    VFXBase::Show();
    if (txtWater) txtWater->setText("+" + std::to_string(numWater));
}
