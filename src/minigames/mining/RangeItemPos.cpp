/*
 * Reads the two edges of a band live from its markers, so a moved marker moves the band.
 */
#include "minigames/mining/RangeItemPos.h"

namespace Dravik::Tessel {

float RangeItemPos::topY() const {
    return top ? top->position().y : 0;
}

float RangeItemPos::bottomY() const {
    return bottom ? bottom->position().y : 0;
}

}  // namespace Dravik::Tessel
