/*
 * Keeps a bounded, mutex-guarded history of requests; readers get copies, so later additions or a
 * clear do not disturb them.
 */
#include "services/RequestLog.h"

namespace services {

std::string LoggedRequest::HeaderValue(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first header with a matching name wins when it was sent more than once.
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

void RequestLog::Add(const ApiRequest& request) {
    std::lock_guard lock(mutex_);
    // Dropping the oldest entry leaves the numbering alone: after 10001 additions the log holds
    // sequences 2 to 10001.
    if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
    entries_.push_back(LoggedRequest{nextSequence_++, request.method, request.path, request.query,
                                     request.headers, request.body});
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<LoggedRequest> RequestLog::EntriesFor(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<LoggedRequest> found;
    for (const auto& entry : entries_) {
        if (entry.path == path) found.push_back(entry);
    }
    return found;
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    nextSequence_ = 1;
}

}  // namespace services
