/*
 * Forwards static calls to the current engine, looked up anew each time, so nothing is cached
 * here. Frame values come from its TimeState, and the setters write into that same state, some
 * after applying a lower limit. Real time and UTC are asked from the engine itself.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& State() {
    return Engine::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::setTimeScale(float scale) {
    // The argument order matters: a NaN compares false, so std::max returns its first argument, 0.
    State().timeScale = std::max(0.f, scale);
}
double Time::time() {
    return State().time;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Engine::Current().realtimeNow();
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero: 0 or a negative value becomes 0.0001.
    State().fixedDeltaTime = std::max(0.0001f, seconds);
}
int64_t Time::frameCount() {
    return State().frameCount;
}
int Time::targetFrameRate() {
    return State().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
int Time::vSyncCount() {
    return State().vSyncCount;
}
void Time::setVSyncCount(int count) {
    State().vSyncCount = std::max(0, count);
}
int64_t Time::UtcNowMillis() {
    return Engine::Current().wallClock().UtcMillis();
}

}  // namespace engine
