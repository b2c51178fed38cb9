/*
 * Turns the engine's current touch list into the game's touch records and one averaged position.
 */
#include "gathering/input/TouchStatic.h"

#include "engine/input/InputService.h"

namespace Dravik::Tessel {

int TouchStatic::TouchCount() {
    return engine::Input::touchCount();
}

std::optional<MobileTouchData> TouchStatic::Touch0() {
    // Checked first, so GetTouch(0) is not asked for a touch that is not there.
    if (TouchCount() == 0) return std::nullopt;
    return MobileTouchData::FromTouch(engine::Input::GetTouch(0));
}

std::vector<MobileTouchData> TouchStatic::Touches() {
    std::vector<MobileTouchData> out;
    for (const engine::Touch& touch : engine::Input::service().touches())
        out.push_back(MobileTouchData::FromTouch(touch));
    return out;
}

engine::Vec2 TouchStatic::AverageTouchPos() {
    const auto& touches = engine::Input::service().touches();
    // Returns before the division by size, which would otherwise be 0 / 0. Touches at (0, 0) and
    // (10, 20) give (5, 10).
    if (touches.empty()) return {};
    engine::Vec2 sum{};
    for (const engine::Touch& touch : touches)
        sum += touch.position;
    return sum / static_cast<float>(touches.size());
}

}  // namespace Dravik::Tessel
