#pragma once
// The current touches of the running engine, read fresh on every call (no state of its own).
// Touches in the frame they lift are still counted, as the platform reports them; on a desktop
// the mouse is finger 0.
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "gathering/input/MobileTouchData.h"

namespace Dravik::Tessel {

class TouchStatic {
public:
    static int TouchCount();
    static bool IsFingerDown() { return TouchCount() > 0; }
    // The first touch; none without a touch.
    static std::optional<MobileTouchData> Touch0();
    // A new list, one entry per touch in the platform's order.
    static std::vector<MobileTouchData> Touches();
    // The mean of all touch positions; (0, 0) without a touch.
    static engine::Vec2 AverageTouchPos();
};

}  // namespace Dravik::Tessel
