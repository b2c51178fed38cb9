#pragma once
// A moment in UTC, to the microsecond, from year 1 on: the server clock's time type.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    using Duration = std::chrono::microseconds;
    using TimePoint = std::chrono::sys_time<Duration>;

    // 0001-01-01T00:00:00Z, the calendar's first day.
    constexpr DateTime() = default;
    explicit DateTime(TimePoint point) : sinceUnix_(point.time_since_epoch()) {}

    static DateTime MinValue() { return DateTime(); }
    // Nothing for a date that does not exist (month 13, February 30, ...).
    static std::optional<DateTime> FromUtc(int year, int month, int day, int hour = 0,
                                           int minute = 0, double second = 0);
    static DateTime FromUnixSeconds(double seconds);
    // "2021-10-05T10:00:00" ("T" or a space), then an optional fraction of a second of any
    // length (read to the nearest microsecond), then an optional zone: "Z", or an offset from
    // UTC as "+07:00", "-0530" or "+07". The instant it names; nothing for any other text.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // The same, with the fraction dropped: the local time's whole second, in its zone.
    static std::optional<DateTime> ParseIso8601WholeSeconds(std::string_view text);

    // Rounded to the microsecond; far-out results are clamped to the representable range.
    DateTime AddSeconds(double seconds) const;
    // this - earlier, in seconds.
    double SecondsSince(const DateTime& earlier) const;
    double UnixSeconds() const;
    TimePoint Point() const { return TimePoint(sinceUnix_); }
    // "2021-10-05T10:00:00.000000Z".
    std::string ToIsoString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    static std::optional<DateTime> ParseIsoText(std::string_view text, bool keepFraction);
    static std::optional<std::int64_t> ZoneOffsetSeconds(std::string_view text, std::size_t at);
    DateTime AddMicros(std::int64_t micros) const;

    static constexpr Duration kMinSinceUnix = Duration(-62135596800LL * 1000000LL);
    Duration sinceUnix_ = kMinSinceUnix;
};
