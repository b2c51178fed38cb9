#pragma once
// Clocks injected into the engine: a monotonic clock that drives frames and a UTC wall clock.
// The app uses the system ones; tests use TestClock and step it by hand.
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary origin.
    virtual double Now() const = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since the Unix epoch, UTC.
    virtual int64_t UtcMillis() const = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
};

class SystemWallClock final : public WallClock {
public:
    int64_t UtcMillis() const override;
};

// A clock that only moves when told: Advance moves both the monotonic and the wall time.
class TestClock final : public Clock, public WallClock {
public:
    explicit TestClock(int64_t utcMillis = 1767225600000 /* 2026-01-01T00:00:00Z */)
        : wallMillis_(utcMillis) {}

    double Now() const override { return now_; }
    int64_t UtcMillis() const override { return wallMillis_ + static_cast<int64_t>(now_ * 1000.0); }

    void Advance(double seconds) { now_ += seconds; }
    // Moves only the wall clock, e.g. to simulate a device clock change.
    void SetUtcMillis(int64_t utcMillis) {
        wallMillis_ = utcMillis - static_cast<int64_t>(now_ * 1000.0);
    }

private:
    double now_ = 0;
    int64_t wallMillis_;
};

}  // namespace engine
