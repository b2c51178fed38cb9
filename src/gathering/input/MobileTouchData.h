#pragma once
// One touch as the gesture recogniser sees it: screen pixels (origin bottom left, y up, z 0)
// and the platform's finger id.
#include "engine/input/InputService.h"
#include "engine/math/Vector.h"

namespace Dravik::Tessel {

class MobileTouchData {
public:
    engine::Vec3 Position{};
    int FingerId = -1;

    static MobileTouchData FromTouch(const engine::Touch& touch) {
        MobileTouchData data;
        data.Position = {touch.position.x, touch.position.y, 0};
        data.FingerId = touch.fingerId;
        return data;
    }
};

}  // namespace Dravik::Tessel
