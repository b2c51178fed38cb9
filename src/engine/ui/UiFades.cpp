/*
 * Runs tint fades, at most one per graphic: Start records one and Advance moves it by game or real
 * time until it ends or its graphic is gone.
 */
#include "engine/ui/UiFades.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine::ui {

void UiFades::Start(Graphic& graphic, Color target, float duration, bool realTime) {
    // An older fade would keep overwriting the new tint.
    std::erase_if(fades_, [&](const Fade& f) { return f.graphic.get() == &graphic; });
    if (duration <= 0 || graphic.tint() == target) {
        graphic.setTint(target);
        return;
    }
    fades_.push_back({Ref<Graphic>(graphic), graphic.tint(), target, duration, 0, realTime});
}

void UiFades::Advance(float gameDelta, float realDelta) {
    for (auto& f : fades_) {
        Graphic* g = f.graphic.get();
        if (!g) continue;
        f.elapsed += f.realTime ? realDelta : gameDelta;
        // Overshoot ends on the target: 0.12 of 0.1 seconds gives 1. Start keeps durations above
        // zero.
        float t = std::clamp(f.elapsed / f.duration, 0.f, 1.f);
        g->setTint(Color::Lerp(f.from, f.to, t));
    }
    std::erase_if(fades_, [](const Fade& f) { return !f.graphic || f.elapsed >= f.duration; });
}

bool UiFades::Running(const Graphic& graphic) const {
    return std::any_of(fades_.begin(), fades_.end(),
                       [&](const Fade& f) { return f.graphic.get() == &graphic; });
}

}  // namespace engine::ui
