#include "core/player/DateTime.h"

#include <cmath>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr double kMicros = 1e6;
// Year 9999's end keeps every value printable and far from the 64-bit limits.
constexpr std::int64_t kMaxSinceUnix = 253402300799LL * 1000000LL + 999999LL;
constexpr std::int64_t kMinSinceUnix = -62135596800LL * 1000000LL;

std::int64_t ClampMicros(double micros) {
    if (std::isnan(micros)) return 0;
    if (micros >= static_cast<double>(kMaxSinceUnix)) return kMaxSinceUnix;
    if (micros <= static_cast<double>(kMinSinceUnix)) return kMinSinceUnix;
    return static_cast<std::int64_t>(std::llround(micros));
}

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

}  // namespace

std::optional<DateTime> DateTime::FromUtc(int year, int month, int day, int hour, int minute,
                                          double second) {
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
    int year, month, day, hour, minute, second;
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day) ||
        (text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    std::size_t at = 19;
    double fraction = 0;
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        std::size_t first = ++at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            fraction += (text[at] - '0') * scale;
            scale /= 10;
        }
        if (at == first) return std::nullopt;
    }
    if (at < text.size() && text[at] == 'Z') ++at;
    if (at != text.size()) return std::nullopt;
    return FromUtc(year, month, day, hour, minute, second + fraction);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double micros = static_cast<double>(sinceUnix_.count()) + seconds * kMicros;
    return DateTime(TimePoint(Duration(ClampMicros(micros))));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(sinceUnix_.count() - earlier.sinceUnix_.count()) / kMicros;
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(sinceUnix_.count()) / kMicros;
}

std::string DateTime::ToIsoString() const {
    auto point = Point();
    auto days = floor<std::chrono::days>(point);
    year_month_day date{days};
    auto rest = point - days;
    auto h = duration_cast<hours>(rest);
    auto m = duration_cast<minutes>(rest - h);
    auto s = duration_cast<seconds>(rest - h - m);
    auto us = duration_cast<microseconds>(rest - h - m - s);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%06lldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(h.count()),
                  static_cast<int>(m.count()), static_cast<int>(s.count()),
                  static_cast<long long>(us.count()));
    return buffer;
}
