#pragma once
// Frame time of the running engine. All values are seconds. "Game" time follows timeScale;
// "unscaled" and "realtime" values ignore it. Values change once per frame, at its start.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;          // scaled, clamped to maximumDeltaTime
    float unscaledDeltaTime = 0;  // clamped to maximumDeltaTime
    float smoothDeltaTime = 0;    // a running average of deltaTime
    float timeScale = 1;
    double time = 0;                  // game time since start (scaled)
    double unscaledTime = 0;          // sum of unscaled deltas
    double realtimeSinceStartup = 0;  // clock time since the engine started, unclamped
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    float maximumDeltaTime = 1.f / 3.f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as vsync allows
    int vSyncCount = 1;
    bool inFixedStep = false;
};

// Static access to the current engine's time, in the style game code expects (Time::deltaTime()).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are treated as 0
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static int64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static int vSyncCount();
    static void setVSyncCount(int count);
    // The device's UTC wall clock, milliseconds since the Unix epoch.
    static int64_t UtcNowMillis();
};

}  // namespace engine
