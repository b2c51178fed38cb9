/*
 * These tests pin down how times are written and read as UTC text, and how the server clock
 * behaves. Formatting has one fixed shape, while parsing accepts a few looser ones and gives no
 * value for anything else. The clock can follow real time or stand still at a set moment.
 */
#include <gtest/gtest.h>

#include "services/ServerClock.h"
#include "services/TimeText.h"

namespace services {
namespace {

using namespace std::chrono;

TEST(ServicesTimeText, FormatsUtcWithMilliseconds) {
    // The 45 ms have to come out padded as ".045", as do the single digits of month, day, minute
    // and second.
    const TimePoint time = sys_days{2021y / October / 5} + 10h + 2min + 3s + 45ms;
    EXPECT_EQ(FormatIsoUtc(time), "2021-10-05T10:02:03.045Z");
    EXPECT_EQ(FormatIsoUtc(TimePoint{}), "1970-01-01T00:00:00.000Z");
}

TEST(ServicesTimeText, ParsesWhatItWritesAndRefusesTheRest) {
    const TimePoint base = sys_days{2021y / October / 5} + 10h;
    struct Case {
        const char* text;
        std::optional<TimePoint> expected;
    };
    // Digits after the point are a fraction of a second: ".5" is 500 ms, not 5, and ".123456" is
    // cut to 123 ms. The closing Z may be missing, but a point needs digits after it. The calendar
    // is checked too: February 29 exists in 2024 and not in 2023, and hour 24 is refused.
    const Case cases[] = {
        {"2021-10-05T10:00:00.000Z", base},
        {"2021-10-05T10:00:00Z", base},
        {"2021-10-05T10:00:00", base},
        {"2021-10-05T10:00:00.5Z", base + 500ms},
        {"2021-10-05T10:00:00.123456Z", base + 123ms},
        {"2024-02-29T00:00:00.000Z", sys_days{2024y / February / 29}},
        {"", std::nullopt},
        {"2021-10-05", std::nullopt},
        {"2021-10-05 10:00:00", std::nullopt},
        {"2021-13-05T10:00:00Z", std::nullopt},
        {"2023-02-29T10:00:00Z", std::nullopt},
        {"2021-10-05T24:00:00Z", std::nullopt},
        {"2021-10-05T10:00:00.Z", std::nullopt},
        {"2021-10-05T10:00:00Zjunk", std::nullopt},
        {"\"2021-10-05T10:00:00.000Z\"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIsoUtc(c.text), c.expected) << c.text;
    }
}

TEST(ServicesTimeText, ClockStandsWhenSetAndMovesOnlyWhenAdvanced) {
    ServerClock clock;
    EXPECT_FALSE(clock.IsManual());
    const TimePoint start = sys_days{2021y / October / 5};
    clock.Set(start);
    EXPECT_TRUE(clock.IsManual());
    EXPECT_EQ(clock.Now(), start);
    // Read a second time to show that a set clock does not run on between calls.
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(90s);
    EXPECT_EQ(clock.Now(), start + 90s);
    clock.FollowRealTime();
    EXPECT_FALSE(clock.IsManual());
    // Real time is years past the set date, so a gap of over 365 days shows that the manual time
    // was dropped.
    EXPECT_GT(clock.Now(), start + 24h * 365);
}

}  // namespace
}  // namespace services
