#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "services/ApiRequest.h"

namespace services {

// One request as it arrived, for tests to assert on. The log lives in memory only and is never
// printed: it holds bearer tokens and refresh tokens as sent.
struct LoggedRequest {
    std::size_t sequence = 0;  // 1 for the first request since the last clear
    std::string method;
    std::string path;   // after the base path
    std::string query;  // as sent, without the "?"
    NameValues headers;
    std::string body;

    std::string HeaderValue(std::string_view name) const;  // "" when absent
};

// Requests to the backend in arrival order; control requests are not logged. Safe from any thread.
class RequestLog {
public:
    // Keeps at most this many of the latest requests, so a long session stays bounded.
    static constexpr std::size_t kMaxEntries = 10000;

    void Add(const ApiRequest& request);
    std::vector<LoggedRequest> Entries() const;
    // Only the requests with this path (after the base path).
    std::vector<LoggedRequest> EntriesFor(std::string_view path) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LoggedRequest> entries_;
    std::size_t nextSequence_ = 1;
};

}  // namespace services
