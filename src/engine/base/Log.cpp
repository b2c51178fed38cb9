/*
 * Sends each line through redaction, then to stderr and the attached sinks. One process-wide
 * state, guarded by its mutex, holds the sinks, the secrets and the stderr switches. LogCapture is
 * built on top: it attaches a sink that stores lines under a separate mutex.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    std::vector<std::string> secrets;
    int nextId = 1;
    // A count, not a flag, so that overlapping quiet captures can end in any order; stderr resumes
    // when the last one is gone.
    int quietCaptures = 0;
    bool stderrEnabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// The caller must hold state.mutex, because the secrets are walked here.
std::string RedactLocked(const LogState& state, std::string_view text) {
    std::string out(text);
    for (const auto& secret : state.secrets) {
        for (auto pos = out.find(secret); pos != std::string::npos; pos = out.find(secret, pos)) {
            out.replace(pos, secret.size(), "***");
            // Steps over the mask just written, so the search goes on behind it and cannot match
            // inside it.
            pos += 3;
        }
    }
    return out;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    // Sinks are copied under the lock and called after it is released. A sink may therefore log or
    // remove itself without deadlock, but it can still receive a line shortly after its removal on
    // another thread.
    std::vector<Sink> sinks;
    LogLine line{level, {}};
    bool toStderr = false;
    {
        std::lock_guard lock(state.mutex);
        line.text = RedactLocked(state, text);
        for (auto& [id, sink] : state.sinks)
            sinks.push_back(sink);
        toStderr = state.stderrEnabled && state.quietCaptures == 0;
    }
    if (toStderr) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
    for (auto& sink : sinks)
        sink(line);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

void Log::RegisterSecret(std::string secret) {
    // This also keeps out the empty string, which would match at every position and keep the
    // redaction loop running forever.
    if (secret.size() < 4) return;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (std::find(state.secrets.begin(), state.secrets.end(), secret) == state.secrets.end())
        state.secrets.push_back(std::move(secret));
    // Longer secrets first, so one that contains another is masked whole.
    std::sort(state.secrets.begin(), state.secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void Log::UnregisterSecret(const std::string& secret) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Each text is stored once however often it was registered, so a single call here ends its
    // masking.
    std::erase(state.secrets, secret);
}

std::string Log::Redact(std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return RedactLocked(state, text);
}

struct LogCapture::Shared {
    std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture(bool quiet) : lines_(std::make_shared<Shared>()), quiet_(quiet) {
    // The sink holds its own shared_ptr to the lines, so a write already under way on another
    // thread can finish after the capture is destroyed.
    sinkId_ = Log::AddSink([lines = lines_](const LogLine& line) {
        std::lock_guard lock(lines->mutex);
        lines->lines.push_back(line);
    });
    if (quiet_) {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        ++state.quietCaptures;
    }
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    if (quiet_) {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        --state.quietCaptures;
    }
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(lines_->mutex);
    // Returns a copy, which later lines do not change.
    return lines_->lines;
}

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(lines_->mutex);
    return static_cast<int>(std::count_if(
        lines_->lines.begin(), lines_->lines.end(),
        [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(lines_->mutex);
    lines_->lines.clear();
}

}  // namespace engine
