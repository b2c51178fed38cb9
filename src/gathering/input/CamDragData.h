#pragma once
// What the extended pinch update carries to the camera each frame of a pinch.
#include "engine/math/Vector.h"

namespace Dravik::Tessel {

class CamDragData {
public:
    engine::Vec3 pinchCenter{};    // midpoint of the two touches, screen pixels, z 0
    float pinchDistance = 0;       // relative pinch distance now
    float pinchStartDistance = 0;  // relative pinch distance when the pinch began
    float pinchAngleDelta = 0;     // degrees the finger vector turned since the last frame
    // pinchAngleDelta per pixel of change of the finger vector's length; 0 when it kept it.
    float pinchAngleDeltaNormalized = 0;
    float pinchTiltDelta = 0;            // screen heights both fingers moved up or down together
    float pinchTotalFingerMovement = 0;  // screen fractions both fingers moved since the start
};

}  // namespace Dravik::Tessel
