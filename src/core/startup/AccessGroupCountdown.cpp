/*
 * Turns a group's start text into a target time and reports the seconds left until it is reached.
 * Run parses the text, moves a stale target ahead once, then measures against the server clock on
 * each tick, so late ticks do not add up to drift.
 */
#include "core/startup/AccessGroupCountdown.h"

#include <cmath>
#include <cstdint>

#include "core/foundation/Helper.h"
#include "core/foundation/StringExtension.h"
#include "core/player/ServerTime.h"
#include "engine/base/Log.h"

std::optional<DateTime> AccessGroupCountdown::Target(std::string_view nextGroup) {
    auto start = DateTime::ParseIso8601WholeSeconds(StringExtension::Cut(nextGroup));
    if (!start) return std::nullopt;
    return start->AddSeconds(kGraceSeconds);
}

double AccessGroupCountdown::Remaining(const DateTime& target) {
    return target.SecondsSince(ServerTime::GetTimeNow());
}

DateTime AccessGroupCountdown::WithStaleFloor(const DateTime& target) {
    if (Remaining(target) > 0) return target;
    return ServerTime::GetTimeNow().AddSeconds(kStaleRetrySeconds);
}

std::string AccessGroupCountdown::Text(double remainingSeconds) {
    // nearbyint rounds halves to even in the default rounding mode.
    double shown = std::nearbyint(remainingSeconds);
    // Written as a negated test so that NaN also becomes 0. The upper cap keeps the cast to int64
    // in range.
    if (!(shown > 0)) shown = 0;
    if (shown > 9e15) shown = 9e15;
    return Helper::ConvertSecondsToTimeSecond(static_cast<std::int64_t>(shown));
}

engine::Routine AccessGroupCountdown::Run(std::string nextGroup, Ticks ticks) {
    auto parsed = Target(nextGroup);
    if (!parsed) {
        engine::Log::Error(ticks.unreadable + nextGroup);
        co_return;
    }
    const DateTime target = WithStaleFloor(*parsed);
    ticks.show(Remaining(target));
    co_await engine::WaitSeconds(1);
    while (true) {
        // Measured once per pass, so the value shown last is the one that ends the loop.
        const double remaining = Remaining(target);
        ticks.show(remaining);
        if (remaining <= 0) break;
        co_await engine::WaitSeconds(1);
    }
    ticks.atZero();
}
