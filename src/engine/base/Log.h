#pragma once
// Levelled log lines to standard error, plus sinks that tests attach to capture them.
// Any text registered as a secret (a token) is masked before a line reaches a sink or stderr,
// so a secret never reaches the log. Safe to call from any thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Standard error output is on by default; tests that capture may turn it off.
    static void SetStderrEnabled(bool enabled);

    // Texts shorter than 4 characters are ignored: masking them would garble ordinary lines.
    static void RegisterSecret(std::string secret);
    static void UnregisterSecret(const std::string& secret);
    static std::string Redact(std::string_view text);
};

// Collects every line written while it lives (tests).
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Number of lines that contain `fragment`.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear();

private:
    struct Shared;  // shared with the sink, so a line written on another thread is safe
    std::shared_ptr<Shared> lines_;
    int sinkId_;
    bool quiet_;
};

}  // namespace engine
