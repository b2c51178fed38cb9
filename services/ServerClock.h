#pragma once

#include <chrono>
#include <mutex>

#include "services/TimeText.h"

namespace services {

// The services' own UTC clock. It follows the machine's clock until a test sets it; from then on it
// stands still and moves only when advanced, so dates in replies are exact. Safe from any thread.
class ServerClock {
public:
    TimePoint Now() const;

    // Stops the clock at `time`.
    void Set(TimePoint time);
    // Moves the clock forward (or back, with a negative step); a running clock is stopped first.
    void Advance(std::chrono::milliseconds step);
    // Lets the clock follow the machine's clock again.
    void FollowRealTime();
    bool IsManual() const;

private:
    mutable std::mutex mutex_;
    bool manual_ = false;
    TimePoint manualNow_{};
};

}  // namespace services
