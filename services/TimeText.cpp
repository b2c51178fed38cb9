/*
 * Converts between time points and ISO text by hand, without locale or stream state. Parsing moves
 * one position through the text with two small helpers that advance it on success, then checks the
 * calendar and clock ranges once the whole text has been read.
 */
#include "services/TimeText.h"

#include <cstdio>

namespace services {

namespace {

// Reads exactly `count` decimal digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
    // Checked before the loop, so the indexing below stays inside the text.
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char wanted) {
    if (pos >= text.size() || text[pos] != wanted) return false;
    ++pos;
    return true;
}

}  // namespace

std::string FormatIsoUtc(TimePoint time) {
    using namespace std::chrono;
    // Rounds towards the past, so the clock part is not negative even before 1970: -1 ms becomes
    // 1969-12-31T23:59:59.999Z.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

std::optional<TimePoint> ParseIsoUtc(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s)) {
        return std::nullopt;
    }
    int millis = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits past the third are read but dropped, not rounded: ".1239" gives 123.
            if (digits < 3) millis = millis * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions up to milliseconds: ".5" reads 5 and becomes 500.
        for (int i = digits; i < 3; ++i)
            millis *= 10;
    }
    if (pos < text.size() && text[pos] == 'Z') ++pos;
    // Anything left over, such as an offset "+01:00", refuses the whole text.
    if (pos != text.size()) return std::nullopt;

    const year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // date.ok() knows month lengths and leap years, so 2023-02-29 is refused. So is a leap second,
    // written as 60.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s} + milliseconds{millis};
}

}  // namespace services
