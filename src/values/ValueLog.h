#pragma once
// The library's own log hook: it needs nothing of the engine, so the app routes these lines
// into its log with SetLogSink. Until then they go to standard error. Safe from any thread.
#include <functional>
#include <string_view>

namespace Dravikon {

// Same order as the engine's levels, so a sink can cast.
enum LogLevel : int { kLogInfo = 0, kLogWarning = 1, kLogError = 2 };

using LogSink = std::function<void(int level, std::string_view text)>;

// An empty sink restores the standard error output.
void SetLogSink(LogSink sink);

void WriteLog(int level, std::string_view text);

}  // namespace Dravikon
