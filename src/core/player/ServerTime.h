#pragma once
// The app's clock for everything the backend times: the server's UTC time from the last
// farm-status reply, carried forward by the engine's real-time counter (unaffected by the time
// scale), so countdowns do not depend on the phone's clock. Before the first capture it counts
// from the calendar's first day. Main thread only.
#include "core/player/DateTime.h"

class ServerTime {
public:
    // Takes the server's time, now. Called with each farm-status reply of status 0.
    static void InitTimeServer(DateTime timeStartServerTmp);
    // The server time at the last capture plus the real seconds since (in single precision).
    static DateTime GetTimeNow();

    static DateTime timeStartServer();
    // The engine's real time since start-up at the last capture; 0 before the first.
    static float secondStartBefore();

    // Whether a reply has set the clock yet, and the server time it set first. The stamina
    // counts regeneration only from that first capture on.
    static bool HasCaptured();
    static DateTime FirstCaptureTime();

    // Back to the state before any capture (tests).
    static void Reset();
};
