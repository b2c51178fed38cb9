#include "core/ui/FPSCounter.h"

#include <string>

#include "engine/time/Time.h"

void FPSCounter::Start() {
    StartRoutine(Count());
}

engine::Routine FPSCounter::Count() {
    while (true) {
        float dt = engine::Time::unscaledDeltaTime();
        // The fraction is dropped; the nudge keeps a float's 29.99998 for 1/30 s from reading 29.
        if (txt && dt > 0) txt->setText(std::to_string(static_cast<int>(1.0 / dt + 1e-3)));
        co_await engine::WaitSeconds(1);
    }
}
