/*
 * Draws a fresh value from the engine's shared random generator on each call.
 */
#include "gathering/input/FloatMinMax.h"

#include "engine/base/Random.h"

namespace Dravik::Tessel {

float FloatMinMax::GetValue() const {
    return engine::Random::Shared().Range(min, max);
}

}  // namespace Dravik::Tessel
