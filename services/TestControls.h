#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/Reply.h"

namespace services {

enum class FaultKind {
    Status,     // answer the envelope with this status (and data) instead of running the endpoint
    HttpError,  // answer with this HTTP status
    Drop,       // close the connection without a reply
    NotJson,    // answer HTTP 200 with a body that is not JSON
    Delay,      // answer only after a while (then normally, or with another fault)
    Hold,       // answer only once released, so a test can order replies
};

std::optional<FaultKind> FaultKindFromName(std::string_view name);  // "status", "http-error", ...
const char* FaultKindName(FaultKind kind);

constexpr int kOnce = 1;
constexpr int kEveryTime = 0;

struct Fault {
    // After the base path ("farm-status"), or a route pattern ("farms/{id}/harvest").
    std::string path;
    FaultKind kind = FaultKind::Status;
    int code = 0;                        // Status: envelope status; HttpError: HTTP status
    nlohmann::json data;                 // Status: the envelope's "data"
    std::string body;                    // NotJson: the body; a small HTML page when empty
    std::chrono::milliseconds delay{0};  // Delay: how long
    int times = kOnce;                   // how many requests it catches; kEveryTime: all
};

// Makes chosen requests fail, stall or answer garbage. Faults apply in the order they were added:
// first a matching Delay or Hold, then a matching reply fault. Safe from any thread.
class TestControls {
public:
    // No request waits longer than this, whatever a test asked, so a forgotten hold cannot hang
    // a test run.
    static constexpr std::chrono::milliseconds kMaxWait{30000};

    void Add(Fault fault);
    void OverrideStatus(std::string path, int status, int times = kOnce,
                        nlohmann::json data = nullptr);
    void FailHttp(std::string path, int httpStatus, int times = kOnce);
    void DropConnection(std::string path, int times = kOnce);
    void AnswerNotJson(std::string path, std::string body = {}, int times = kOnce);
    void Delay(std::string path, std::chrono::milliseconds delay, int times = kOnce);
    void Hold(std::string path, int times = kOnce);
    void ClearFaults();

    // Lets every held reply go; returns how many were held.
    std::size_t ReleaseHeld();
    std::size_t HeldCount() const;
    // Blocks until `count` replies are held, at most `bound`; false if they never were.
    bool WaitUntilHeld(std::size_t count, std::chrono::milliseconds bound);

    // Clears the faults and releases what is held.
    void Reset();
    // Releases everything and makes later waits return at once (the server is stopping).
    void Shutdown();

    // For the server, per request: first wait as a Delay or Hold asks, then take a reply fault.
    void WaitBeforeAnswer(std::string_view path, std::string_view pattern);
    std::optional<Reply> FaultReply(std::string_view path, std::string_view pattern);

private:
    std::optional<Fault> TakeLocked(std::string_view path, std::string_view pattern, bool waits);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Fault> faults_;
    std::size_t held_ = 0;
    std::size_t releaseGeneration_ = 0;
    bool stopping_ = false;
};

}  // namespace services
