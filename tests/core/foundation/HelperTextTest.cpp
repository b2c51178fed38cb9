/*
 * Tables of inputs and expected texts pin down the text helpers for durations, grouped numbers,
 * element words, owner ids and the age of a moment, and the device type chosen from the screen's
 * shape. The pure conversions are plain tests that need no setup. The two clock tests run on the
 * engine fixture instead, because they read the current time from its hand-stepped clock. The
 * screen test changes a size held outside any fixture, so it has to put the old one back itself.
 */
#include <climits>
#include <string>

#include "core/foundation/FoundationTesting.h"
#include "core/foundation/Helper.h"
#include "core/foundation/IntegerExtension.h"
#include "core/foundation/TesselHelper.h"
#include "engine/input/Screen.h"

namespace {

struct SecondsCase {
    long long seconds;
    const char* text;
};

TEST(HelperText, HoursAndMinutes) {
    // Leftover seconds are dropped, not rounded: 3725 s is 1 h 2 min 5 s and shows "01:02". Hours
    // don't wrap at a day, so 360000 s shows "100:00", and a negative duration shows as zero.
    const SecondsCase cases[] = {
        {0, "00:00"},     {59, "00:00"},      {3725, "01:02"},
        {39960, "11:06"}, {360000, "100:00"}, {-3725, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::ConvertSecondsToTime(static_cast<int>(c.seconds)), c.text) << c.seconds;
    }
}

TEST(HelperText, CountdownWithMonthsAndDays) {
    // A month here is a flat 30 days (30 * 86400 = 2592000), which is why 60 days read as exactly
    // two months.
    const long long month = 2592000, day = 86400;
    // The hours field appears only when it isn't zero: 3599 s gives "59:59" but 3725 s gives
    // "01:02:05". The same holds behind a day count, so two full days end in "00:00", while 90061
    // s (86400 + 3600 + 60 + 1) gives "a day,01:01:01".
    const SecondsCase cases[] = {
        {0, "00:00"},
        {65, "01:05"},
        {3599, "59:59"},
        {3725, "01:02:05"},
        {36000, "10:00:00"},
        {90061, "a day,01:01:01"},
        {2 * day, "2 days,00:00"},
        {29 * day + 3600, "29 days,01:00:00"},
        {month, "a month,00:00"},
        {month + 3661, "a month,01:01:01"},
        {month + 5 * day, "a month,00:00"},  // days are never shown beside months
        {60 * day, "2 months,00:00"},
        {-1, "00:00"},
        {-65, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::ConvertSecondsToTimeSecond(c.seconds), c.text) << c.seconds;
}

TEST(HelperText, GroupedNumbers) {
    // INT_MIN is the edge to keep: its positive counterpart doesn't fit an int, so code that
    // negates the value before grouping its digits would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {-1234567, "-1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Helper::FormatNumber(value), text);
        EXPECT_EQ(IntegerExtension::ToDotNumber(value), text);
    }
}

TEST(HelperText, AddZeroAndElementWords) {
    EXPECT_EQ(Helper::AddZero(7), "07");
    EXPECT_EQ(Helper::AddZero(0), "00");
    EXPECT_EQ(Helper::AddZero(12), "12");
    // The sign takes up one of the two places, so a negative digit gets no zero.
    EXPECT_EQ(Helper::AddZero(-5), "-5");

    // Words must match exactly, including case and spaces. An unknown word gives 0, the same as
    // "dark", so a caller can't tell the two apart from the result.
    const std::pair<const char*, int> words[] = {
        {"dark", 0},     {"electro", 1}, {"fire", 2},  {"ice", 3},  {"light", 4},
        {"parasite", 5}, {"metal", 6},   {"water", 7}, {"wind", 8}, {"Fire", 0},
        {"WIND", 0},     {"", 0},        {"fire ", 0},
    };
    for (const auto& [word, type] : words)
        EXPECT_EQ(Helper::GetIntType(word), type) << '"' << word << '"';
}

TEST(HelperText, MinutesAsDaysHoursMinutes) {
    // From 1440 minutes on, days are split off and the hour letter turns to lower case: 4385 = 3 *
    // 1440 + 65 gives "3D 1h5m".
    const std::pair<int, const char*> cases[] = {
        {0, "0H0m"},       {95, "1H35m"},      {1439, "23H59m"},
        {1440, "1D 0h0m"}, {1530, "1D 1h30m"}, {4385, "3D 1h5m"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(Dravik::Tessel::Helper::MinutesToStringTime(minutes), text) << minutes;
}

TEST(HelperText, OwnerIdShortened) {
    // The results match putting the id in brackets and joining the first and last eight characters
    // with five dots. With six characters the bracketed text is exactly eight long, so both halves
    // show the whole id; with five it is too short and stays uncut.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abc", "abc"},  // too short to cut: shown as it is
        {"abcde", "abcde"},
        {"abcdef", "(abcdef).....(abcdef)"},
        {"0x1234567890abcdef", "(0x12345.....0abcdef)"},
    };
    for (const auto& [owner, text] : cases)
        EXPECT_EQ(Helper::ConvertOwnerId(owner), text);
}

class HelperClockTest : public EngineTest {};

TEST_F(HelperClockTest, AgeOfAMoment) {
    te.Frame();
    // Read once, so the ages below are all measured from the same second.
    const std::int64_t now = Helper::calculateSeconds();
    // Units are cut down, never rounded up: 119 s is still "a min ago". A year is twelve 30-day
    // months, 12 * 2592000 = 31104000 s.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, ""},
        {-10, ""},  // a moment in the future
        {1, "a sec ago"},
        {59, "59 secs ago"},
        {60, "a min ago"},
        {119, "a min ago"},
        {120, "2 mins ago"},
        {3599, "59 mins ago"},
        {3600, "an hour ago"},
        {7200, "2 hours ago"},
        {86400, "a day ago"},
        {86400 * 29, "29 days ago"},
        {2592000, "a month ago"},
        {2592000 * 11, "11 months ago"},
        {31104000, "a year ago"},
        {31104000LL * 3, "3 years ago"},
    };
    for (const auto& [age, text] : cases)
        EXPECT_EQ(Helper::FormatTime(now - age), text) << age;
}

TEST_F(HelperClockTest, EpochSecondsRoundToNearest) {
    // The two times are one millisecond apart on either side of the half second, so cutting off
    // the milliseconds would fail the second check.
    te.clock().SetUtcMillis(1767225600499);
    EXPECT_EQ(Helper::calculateSeconds(), 1767225600);
    te.clock().SetUtcMillis(1767225600500);
    EXPECT_EQ(Helper::calculateSeconds(), 1767225601);
}

TEST(HelperScreen, DeviceTypeByAspect) {
    // The screen size is static and outlives this test, so it is saved here and restored after the
    // loop. The checks inside don't abort, so the restore is reached even when one fails.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The ratio is width over height and must exceed 1.4 for a phone. A phone-shaped screen held
    // upright, 1080 / 2340 or about 0.46, therefore counts as a tablet.
    const struct {
        int w, h;
        DEVICE_TYPE type;
    } cases[] = {
        {1400, 1000, DEVICE_TYPE::Tablet},  // exactly 1.4
        {1401, 1000, DEVICE_TYPE::Phone},  {2340, 1080, DEVICE_TYPE::Phone},
        {1080, 2340, DEVICE_TYPE::Tablet}, {1024, 768, DEVICE_TYPE::Tablet},
    };
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_EQ(Helper::GetDeviceType(), c.type) << c.w << "x" << c.h;
    }
    engine::Screen::SetSize(width, height);
}

}  // namespace
