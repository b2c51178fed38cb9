/*
 * Turns calendar fields, ISO 8601 text and Unix seconds into one signed count of microseconds
 * since 1970, and does its arithmetic on that count. Both public parsers go through ParseIsoText,
 * which reads fixed columns, has FromUtc check the fields and build the moment as if the local
 * time were UTC, then applies fraction and zone in a single integer step. Additions and
 * Unix-second conversions are clamped to years 1 to 9999; the TimePoint constructor stores what it
 * is given.
 */
#include "core/player/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr double kMicros = 1e6;
// Year 9999's end keeps every value printable and far from the 64-bit limits.
constexpr std::int64_t kMaxSinceUnix = 253402300799LL * 1000000LL + 999999LL;
// Start of year 1, the same value as the class's private constant of this name, which the free
// function below cannot reach.
constexpr std::int64_t kMinSinceUnix = -62135596800LL * 1000000LL;

// NaN is tested first because it fails both comparisons and would reach llround, whose result is
// then unspecified; it becomes 1970-01-01. Infinities stop at the bounds.
std::int64_t ClampMicros(double micros) {
    if (std::isnan(micros)) return 0;
    if (micros >= static_cast<double>(kMaxSinceUnix)) return kMaxSinceUnix;
    if (micros <= static_cast<double>(kMinSinceUnix)) return kMinSinceUnix;
    return static_cast<std::int64_t>(std::llround(micros));
}

// Reads exactly `count` ASCII digits, with no sign or space allowed, so "05" gives 5. The length
// test keeps every index in range, and `out` is written only on success.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// The zone from `at` to the end: none or "Z" is UTC; "+hh:mm", "+hhmm" or "+hh" (or "-") is an
// offset east (west) of UTC, at most 23:59. Nothing for anything else.
std::optional<std::int64_t> DateTime::ZoneOffsetSeconds(std::string_view text, std::size_t at) {
    // Testing for the end first keeps the text[at] reads below in range.
    if (at == text.size()) return 0;
    if ((text[at] == 'Z' || text[at] == 'z') && at + 1 == text.size()) return 0;
    if (text[at] != '+' && text[at] != '-') return std::nullopt;
    const int sign = text[at] == '-' ? -1 : 1;
    int hours = 0, minutes = 0;
    if (!Digits(text, at + 1, 2, hours) || hours > 23) return std::nullopt;
    std::size_t rest = at + 3;
    if (rest < text.size() && text[rest] == ':') ++rest;
    if (rest < text.size()) {
        // The last test refuses trailing text: "+05301" has one character left after its minutes.
        if (!Digits(text, rest, 2, minutes) || minutes > 59 || rest + 2 != text.size())
            return std::nullopt;
    } else if (rest != at + 3) {
        return std::nullopt;  // a ":" with no minutes
    }
    // The sign covers hours and minutes alike: "-0530" gives -(5 * 3600 + 30 * 60) = -19800.
    return sign * (hours * 3600LL + minutes * 60LL);
}

// Exact (no detour through double); callers add less than a few days, so nothing overflows.
DateTime DateTime::AddMicros(std::int64_t micros) const {
    const std::int64_t sum = sinceUnix_.count() + micros;
    // Inside the class kMinSinceUnix means the Duration member, hence count(); kMaxSinceUnix is
    // the plain integer above.
    return DateTime(TimePoint(Duration(std::clamp(sum, kMinSinceUnix.count(), kMaxSinceUnix))));
}

std::optional<DateTime> DateTime::FromUtc(int year, int month, int day, int hour, int minute,
                                          double second) {
    // The test on seconds is written as a negation so that NaN fails it too. A leap second's 60 is
    // refused.
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        !(second >= 0 && second < 60))
        return std::nullopt;
    year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
    if (month < 1 || day < 1 || !date.ok()) return std::nullopt;
    auto midnight = sys_days(date);
    auto micros = duration_cast<Duration>(midnight.time_since_epoch()).count() +
                  (static_cast<std::int64_t>(hour) * 3600 + minute * 60) * 1000000LL +
                  std::llround(second * kMicros);
    return DateTime(TimePoint(Duration(micros)));
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(TimePoint(Duration(ClampMicros(seconds * kMicros))));
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    return ParseIsoText(text, true);
}

std::optional<DateTime> DateTime::ParseIso8601WholeSeconds(std::string_view text) {
    return ParseIsoText(text, false);
}

std::optional<DateTime> DateTime::ParseIsoText(std::string_view text, bool keepFraction) {
    int year, month, day, hour, minute, second;
    // The length test stands before the first plain index, so the separator columns exist when
    // they are read. Only the shape is checked here; FromUtc judges the ranges.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day) ||
        (text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    std::size_t at = 19;
    // Whole microseconds, summed as integers: a long fraction must not round a second up to 60.
    std::int64_t micros = 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t first = ++at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            const std::size_t place = at - first;
            // Six digits count and the seventh rounds: ".1234567" gives 123457. ".9999995" gives
            // 1000000, a full second that AddMicros carries over.
            if (place < 6) micros = micros * 10 + (text[at] - '0');
            if (place == 6 && text[at] >= '5') ++micros;
        }
        if (at == first) return std::nullopt;
        // Pads a short fraction to six places: ".5" goes from 5 to 500000.
        for (std::size_t place = at - first; place < 6; ++place)
            micros *= 10;
    }
    auto offset = ZoneOffsetSeconds(text, at);
    if (!offset) return std::nullopt;
    auto local = FromUtc(year, month, day, hour, minute, second);
    if (!local) return std::nullopt;
    // Dropped only after the whole text has been checked, so a malformed fraction still fails. A
    // fraction that rounded up to a full second is dropped as well.
    if (!keepFraction) micros = 0;
    // Local time is UTC plus the offset, so the offset is subtracted: 10:00 at +07:00 is 03:00
    // UTC.
    return local->AddMicros(micros - *offset * 1000000LL);
}

// Goes through double, which holds whole microseconds exactly within 2^53 of 1970, about 285 years
// either way.
DateTime DateTime::AddSeconds(double seconds) const {
    double micros = static_cast<double>(sinceUnix_.count()) + seconds * kMicros;
    return DateTime(TimePoint(Duration(ClampMicros(micros))));
}

// Subtracts as integers first, so a small gap between two large counts keeps its microseconds.
// Negative when `earlier` is in fact the later one.
double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(sinceUnix_.count() - earlier.sinceUnix_.count()) / kMicros;
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(sinceUnix_.count()) / kMicros;
}

std::string DateTime::ToIsoString() const {
    auto point = Point();
    // floor, not a truncating cast: a moment before 1970 has a negative count, and the rest of the
    // day must still be positive. One microsecond before 1970 becomes 1969-12-31 with
    // 23:59:59.999999 left.
    auto days = floor<std::chrono::days>(point);
    year_month_day date{days};
    auto rest = point - days;
    auto h = duration_cast<hours>(rest);
    auto m = duration_cast<minutes>(rest - h);
    auto s = duration_cast<seconds>(rest - h - m);
    auto us = duration_cast<microseconds>(rest - h - m - s);
    // A four-digit year makes 27 characters plus the terminator.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%06lldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(h.count()),
                  static_cast<int>(m.count()), static_cast<int>(s.count()),
                  static_cast<long long>(us.count()));
    return buffer;
}
