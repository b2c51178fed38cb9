/*
 * Keeps a list of faults behind one mutex and applies them to requests in two steps.
 * WaitBeforeAnswer takes a waiting fault and blocks on it; FaultReply, called after it, takes a
 * replying fault and turns it into a Reply. Both go through TakeLocked, which uses up the fault's
 * count. One condition variable carries three kinds of news, a newly held request, a release and
 * the shutdown, so each waiter checks its own predicate.
 */
#include "services/TestControls.h"

#include <algorithm>

namespace services {

namespace {

struct KindName {
    FaultKind kind;
    const char* name;
};

// Read in both directions by the two lookups below. A kind without a row here has no name to parse
// and prints as "?".
constexpr KindName kKindNames[] = {
    {FaultKind::Status, "status"}, {FaultKind::HttpError, "http-error"},
    {FaultKind::Drop, "drop"},     {FaultKind::NotJson, "not-json"},
    {FaultKind::Delay, "delay"},   {FaultKind::Hold, "hold"},
};

bool IsWait(FaultKind kind) {
    return kind == FaultKind::Delay || kind == FaultKind::Hold;
}

// FaultReply asks TakeLocked for non-waiting faults, so Delay and Hold do not arrive here; their
// cases keep the switch complete and would give a default Reply.
Reply ReplyFor(const Fault& fault) {
    Reply reply;
    switch (fault.kind) {
        case FaultKind::Status:
            return Envelope(fault.code, fault.data);
        case FaultKind::HttpError:
            reply.httpStatus = fault.code;
            reply.contentType = "text/plain";
            reply.body = "HTTP " + std::to_string(fault.code);
            return reply;
        case FaultKind::Drop:
            reply.dropConnection = true;
            return reply;
        case FaultKind::NotJson:
            reply.contentType = "text/html";
            reply.body = fault.body.empty() ? "<html><body><h1>502 Bad Gateway</h1></body></html>"
                                            : fault.body;
            return reply;
        case FaultKind::Delay:
        case FaultKind::Hold:
            break;
    }
    return reply;
}

}  // namespace

std::optional<FaultKind> FaultKindFromName(std::string_view name) {
    for (const auto& entry : kKindNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

const char* FaultKindName(FaultKind kind) {
    for (const auto& entry : kKindNames) {
        if (kind == entry.kind) return entry.name;
    }
    return "?";
}

void TestControls::Add(Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

void TestControls::OverrideStatus(std::string path, int status, int times, nlohmann::json data) {
    // The braces fill Fault by position: path, kind, code, data, body, delay, times. Reordering
    // the struct's fields means changing these helpers too.
    Add(Fault{std::move(path), FaultKind::Status, status, std::move(data), {}, {}, times});
}

void TestControls::FailHttp(std::string path, int httpStatus, int times) {
    Add(Fault{std::move(path), FaultKind::HttpError, httpStatus, nullptr, {}, {}, times});
}

void TestControls::DropConnection(std::string path, int times) {
    Add(Fault{std::move(path), FaultKind::Drop, 0, nullptr, {}, {}, times});
}

void TestControls::AnswerNotJson(std::string path, std::string body, int times) {
    Add(Fault{std::move(path), FaultKind::NotJson, 0, nullptr, std::move(body), {}, times});
}

void TestControls::Delay(std::string path, std::chrono::milliseconds delay, int times) {
    Add(Fault{std::move(path), FaultKind::Delay, 0, nullptr, {}, delay, times});
}

void TestControls::Hold(std::string path, int times) {
    Add(Fault{std::move(path), FaultKind::Hold, 0, nullptr, {}, {}, times});
}

void TestControls::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::size_t TestControls::ReleaseHeld() {
    std::lock_guard lock(mutex_);
    // A counter instead of a flag: a request held at generation 4 leaves once it reads 5, while a
    // hold that starts afterwards remembers 5 and waits for the next release.
    ++releaseGeneration_;
    changed_.notify_all();
    // The woken requests need this mutex before they can lower held_, so the count still includes
    // them.
    return held_;
}

std::size_t TestControls::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
}

bool TestControls::WaitUntilHeld(std::size_t count, std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [&] { return held_ >= count; });
}

void TestControls::Reset() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    ++releaseGeneration_;
    changed_.notify_all();
}

void TestControls::Shutdown() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

// The caller must hold mutex_. The first match in insertion order wins, and faults of the other
// group are passed over without being used up.
std::optional<Fault> TestControls::TakeLocked(std::string_view path, std::string_view pattern,
                                              bool waits) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (IsWait(it->kind) != waits) continue;
        if (it->path != path && (pattern.empty() || it->path != pattern)) continue;
        // Copied first, because erasing the entry invalidates the iterator.
        Fault fault = *it;
        // With times 2 the first request leaves 1 and the second removes the entry. At 0
        // (kEveryTime) nothing is counted and the fault stays.
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return fault;
    }
    return std::nullopt;
}

void TestControls::WaitBeforeAnswer(std::string_view path, std::string_view pattern) {
    std::unique_lock lock(mutex_);
    const auto fault = TakeLocked(path, pattern, true);
    // During shutdown a matching fault is still used up, but nothing waits.
    if (!fault || stopping_) return;
    if (fault->kind == FaultKind::Delay) {
        const auto delay = std::clamp(fault->delay, std::chrono::milliseconds(0), kMaxWait);
        // A release also wakes this wait, but the predicate looks at stopping_ alone, so a delay
        // runs its full length.
        changed_.wait_for(lock, delay, [&] { return stopping_; });
        return;
    }
    const auto generation = releaseGeneration_;
    ++held_;
    // Wakes WaitUntilHeld, which watches the new count.
    changed_.notify_all();
    changed_.wait_for(lock, kMaxWait,
                      [&] { return stopping_ || releaseGeneration_ != generation; });
    // The wait has the lock again here, whether it ended by release, shutdown or kMaxWait.
    --held_;
}

std::optional<Reply> TestControls::FaultReply(std::string_view path, std::string_view pattern) {
    std::lock_guard lock(mutex_);
    const auto fault = TakeLocked(path, pattern, false);
    if (!fault) return std::nullopt;
    return ReplyFor(*fault);
}

}  // namespace services
