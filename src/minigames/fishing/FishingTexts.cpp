/*
 * Fills the two amounts into the confirm question and maps a size number to its label; negative
 * sizes also read as large.
 */
#include "minigames/fishing/FishingTexts.h"

namespace FishingTexts {

std::string ConfirmText(int leUser, int priceFishing) {
    return "You are still " + std::to_string(leUser) + "LE\n" + "Are you sure you want to use " +
           std::to_string(priceFishing) + " LE for fishing?";
}

const char* MapSizeText(int sizeMap) {
    if (sizeMap == 0) return kMapSmall;
    if (sizeMap == 1) return kMapMedium;
    return kMapLarge;
}

}  // namespace FishingTexts
