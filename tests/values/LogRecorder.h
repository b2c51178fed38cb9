/*
 * Installs a sink that stores a copy of each log line with its level, and takes the sink out again
 * when the recorder is destroyed. One mutex guards the list, so a line may arrive on another
 * thread while a test asks for a snapshot.
 */
#pragma once
// Collects the hidden-values library's log lines while it lives (and keeps them off stderr).
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "values/ValueLog.h"

namespace values_test {

struct RecordedLine {
    int level;
    std::string text;
};

class LogRecorder {
public:
    LogRecorder() {
        Dravikon::SetLogSink([this](int level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogRecorder() { Dravikon::SetLogSink(nullptr); }
    // The sink holds this object's address, and a copy's destructor would take out the sink while
    // the original still needs it.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<RecordedLine> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        // Lines() takes the mutex itself and std::mutex is not recursive, so no lock may be held
        // here.
        for (const auto& line : Lines())
            texts.push_back(line.text);
        return texts;
    }

    // Lines that are exactly `text`.
    int Count(std::string_view text) const {
        int count = 0;
        for (const auto& line : Lines())
            count += line.text == text ? 1 : 0;
        return count;
    }

    int Total() const { return static_cast<int>(Lines().size()); }

    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<RecordedLine> lines_;
};

}  // namespace values_test
