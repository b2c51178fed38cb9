#include "engine/world/Gradient.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (colorKeys.empty()) return Color::White();
    // Keys may come in any order: take the nearest on each side.
    const GradientColorKey* below = nullptr;
    const GradientColorKey* above = nullptr;
    for (const auto& key : colorKeys) {
        if (key.time <= time && (!below || key.time >= below->time)) below = &key;
        if (key.time >= time && (!above || key.time < above->time)) above = &key;
    }
    if (!below) return above->color;
    if (!above) return below->color;
    const float span = above->time - below->time;
    if (span <= 0) return below->color;
    return Color::Lerp(below->color, above->color, (time - below->time) / span);
}

}  // namespace engine
