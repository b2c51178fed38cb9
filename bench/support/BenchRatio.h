#pragma once
// Runs the registered benchmarks with the console reporter and prints one line comparing two of
// them: "<label> ratio: X (aim: ...)". Each benchmark here sits beside a baseline in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct RatioSpec {
    std::string subject;   // part of the measured benchmark's name
    std::string baseline;  // part of the baseline's name
    std::string label;     // e.g. "tween/baseline"
    std::string aim;       // e.g. "within 3"
};

namespace detail {
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(const RatioSpec& spec) : spec_(spec) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const std::string name = run.benchmark_name();
            if (!subjectNs && name.find(spec_.subject) != std::string::npos)
                subjectNs = run.GetAdjustedRealTime();
            if (!baselineNs && name.find(spec_.baseline) != std::string::npos)
                baselineNs = run.GetAdjustedRealTime();
        }
    }
    std::optional<double> subjectNs, baselineNs;

private:
    const RatioSpec& spec_;
};
}  // namespace detail

// Call after benchmark::Initialize; returns the ratio when both ran.
inline std::optional<double> RunWithRatio(const RatioSpec& spec) {
    detail::RatioReporter reporter(spec);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.subjectNs || !reporter.baselineNs || *reporter.baselineNs <= 0)
        return std::nullopt;
    double ratio = *reporter.subjectNs / *reporter.baselineNs;
    std::printf("%s ratio: %.2f (aim: %s)\n", spec.label.c_str(), ratio, spec.aim.c_str());
    return ratio;
}

}  // namespace bench
