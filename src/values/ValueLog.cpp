/*
 * Passes log lines to a replaceable sink held in one mutex-guarded state, or to standard error
 * when none is set.
 */
#include "values/ValueLog.h"

#include <cstdio>
#include <mutex>

namespace Dravikon {
namespace {

struct SinkState {
    std::mutex mutex;
    LogSink sink;
};

SinkState& State() {
    static SinkState state;
    return state;
}

const char* LevelName(int level) {
    switch (level) {
        case kLogWarning:
            return "warning";
        case kLogError:
            return "error";
        default:
            return "info";
    }
}

}  // namespace

void SetLogSink(LogSink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void WriteLog(int level, std::string_view text) {
    auto& state = State();
    LogSink sink;
    {
        // The sink is copied under the lock and called after its release, so it may itself log or
        // replace the sink without deadlock.
        std::lock_guard lock(state.mutex);
        sink = state.sink;
    }
    if (sink) {
        sink(level, text);
        return;
    }
    // The view need not end in a null, so the precision bounds the print.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace Dravikon
