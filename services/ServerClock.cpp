/*
 * Gives either the system time, cut to whole milliseconds, or a stored instant. One mutex guards
 * the mode flag and the instant together, so no reader sees a half-made change.
 */
#include "services/ServerClock.h"

namespace services {

namespace {

TimePoint RealNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

TimePoint ServerClock::Now() const {
    std::lock_guard lock(mutex_);
    return manual_ ? manualNow_ : RealNow();
}

void ServerClock::Set(TimePoint time) {
    std::lock_guard lock(mutex_);
    manual_ = true;
    manualNow_ = time;
}

void ServerClock::Advance(std::chrono::milliseconds step) {
    std::lock_guard lock(mutex_);
    // An already stopped clock steps from its own instant, so two 500 ms steps add one second.
    if (!manual_) manualNow_ = RealNow();
    manual_ = true;
    manualNow_ += step;
}

void ServerClock::FollowRealTime() {
    std::lock_guard lock(mutex_);
    manual_ = false;
}

bool ServerClock::IsManual() const {
    std::lock_guard lock(mutex_);
    return manual_;
}

}  // namespace services
