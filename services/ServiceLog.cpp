/*
 * Writes prefixed lines to standard error, one thread at a time.
 */
#include "services/ServiceLog.h"

#include <iostream>
#include <mutex>

namespace services {

void LogLine(std::string_view text) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::cerr << "tessel-services: " << text << '\n';
}

}  // namespace services
