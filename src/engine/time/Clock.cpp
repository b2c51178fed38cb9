/*
 * Reads the standard clocks, giving monotonic time as fractional seconds and wall time as whole
 * milliseconds with any remainder dropped.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::UtcMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
