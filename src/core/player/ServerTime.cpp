/*
 * Derives the present server time from a captured pair: the server's time and the engine's
 * real-time reading at that moment. InitTimeServer replaces both together, since one without the
 * other would shift the clock. State lives in one function-local object without a lock.
 */
#include "core/player/ServerTime.h"

#include "engine/core/Engine.h"

namespace {

struct Captured {
    DateTime timeStartServer;
    float secondStartBefore = 0;
    bool captured = false;
    DateTime firstCapture;
};

Captured& State() {
    static Captured state;
    return state;
}

// Without a running engine this reads 0.
float RealSecondsSinceStart() {
    auto* running = engine::Engine::TryCurrent();
    return running ? static_cast<float>(running->realtimeNow()) : 0.f;
}

}  // namespace

void ServerTime::InitTimeServer(DateTime timeStartServerTmp) {
    auto& state = State();
    state.timeStartServer = timeStartServerTmp;
    state.secondStartBefore = RealSecondsSinceStart();
    // Later captures move the clock but leave the first capture time alone until Reset.
    if (!state.captured) {
        state.captured = true;
        state.firstCapture = timeStartServerTmp;
    }
}

DateTime ServerTime::GetTimeNow() {
    auto& state = State();
    // Captured at reading 12.5 and asked at 20, the clock has advanced 7.5 seconds.
    float elapsed = RealSecondsSinceStart() - state.secondStartBefore;
    return state.timeStartServer.AddSeconds(elapsed);
}

DateTime ServerTime::timeStartServer() {
    return State().timeStartServer;
}

float ServerTime::secondStartBefore() {
    return State().secondStartBefore;
}

bool ServerTime::HasCaptured() {
    return State().captured;
}

DateTime ServerTime::FirstCaptureTime() {
    return State().firstCapture;
}

void ServerTime::Reset() {
    State() = Captured{};
}
