/*
 * Checks the clock that estimates the server's time and the date type it is built on. A captured
 * server time is carried forward by the engine's real clock, so the tests move that clock by hand
 * with Pass or Run and compare the result. The fixture resets the server clock around each of its
 * tests, since its state is shared through static functions. The text tests need no engine and pin
 * down which ISO 8601 forms are accepted.
 */
#include "core/player/PlayerTesting.h"
#include "engine/time/Time.h"

namespace {

class ServerTimeTest : public PlayerTest {};

TEST_F(ServerTimeTest, BeforeTheFirstCaptureCountsFromTheCalendarsFirstDay) {
    EXPECT_FALSE(ServerTime::HasCaptured());
    Pass(90);
    EXPECT_EQ(ServerTime::GetTimeNow(), DateTime::MinValue().AddSeconds(90));
    EXPECT_EQ(ServerTime::GetTimeNow().ToIsoString(), "0001-01-01T00:01:30.000000Z");
}

TEST_F(ServerTimeTest, CarriedForwardByRealTimeNotGameTime) {
    Pass(5);
    const DateTime server = Utc(2026, 3, 1, 12);
    ServerTime::InitTimeServer(server);
    // The engine's clock reading at the capture: the 5 seconds passed above. Later times are the
    // server time plus what has gone by since that reading.
    EXPECT_FLOAT_EQ(ServerTime::secondStartBefore(), 5.f);
    EXPECT_EQ(ServerTime::GetTimeNow(), server);

    // Game time stands still from here, so the 10 seconds seen below can come from real time
    // alone.
    engine::Time::setTimeScale(0);
    te.Run(10);
    EXPECT_NEAR(ServerTime::GetTimeNow().SecondsSince(server), 10.0, 1e-6);

    // A new reply re-bases it; the first capture is remembered.
    const DateTime later = Utc(2026, 3, 1, 12, 30);
    ServerTime::InitTimeServer(later);
    Pass(2);
    EXPECT_EQ(ServerTime::GetTimeNow(), later.AddSeconds(2));
    // Still the noon value, although the 12:30 reply now drives GetTimeNow.
    EXPECT_EQ(ServerTime::FirstCaptureTime(), server);
}

TEST(DateTimeText, Iso8601) {
    const DateTime ten = *DateTime::FromUtc(2021, 10, 5, 10);
    // An offset is subtracted to reach UTC: 17:00 at +07:00 is 10:00, 04:30 at -05:30 is 10:00,
    // and 06:00 on the 6th at +20:00 is 10:00 on the 5th. Rounding may carry over: 09:59:59
    // followed by a long row of nines becomes 10:00:00.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2021-10-05T10:00:00.000Z", ten},
        {"2021-10-05T10:00:00Z", ten},
        {"2021-10-05T10:00:00", ten},
        {"2021-10-05T10:00:00.25Z", ten.AddSeconds(0.25)},
        {"2024-02-29T23:59:59", DateTime::FromUtc(2024, 2, 29, 23, 59, 59)},
        {"2021-13-05T10:00:00", std::nullopt},
        {"2021-02-29T10:00:00", std::nullopt},
        {"2021-10-05T24:00:00", std::nullopt},
        {"2021-10-05", std::nullopt},
        {"2021-10-05T10:00:00.Z", std::nullopt},
        // A zone offset names the instant east or west of UTC.
        {"2021-10-05T17:00:00+07:00", ten},
        {"2021-10-05T04:30:00-05:30", ten},
        {"2021-10-05T17:00:00.000+07:00", ten},
        {"2021-10-05T17:00:00+0700", ten},
        {"2021-10-05T17:00:00+07", ten},
        {"2021-10-06T06:00:00+20:00", ten},  // across midnight
        {"2021-10-05T10:00:00+00:00", ten},
        {"2021-10-05T10:00:00+24:00", std::nullopt},
        {"2021-10-05T10:00:00+07:60", std::nullopt},
        {"2021-10-05T10:00:00+07:", std::nullopt},
        {"2021-10-05T10:00:00+7", std::nullopt},
        {"2021-10-05T10:00:00Z+07:00", std::nullopt},
        {"2021-10-05T10:00:00+07:00Z", std::nullopt},
        // A fraction of any length, to the nearest microsecond.
        {"2021-10-05T10:00:00.1234564Z", ten.AddSeconds(0.123456)},
        {"2021-10-05T10:00:00.1234565Z", ten.AddSeconds(0.123457)},
        {"2021-10-05T09:59:59.99999999999999999999Z", ten},
        {"2021-10-05T09:59:59.9999999999999999999999999999999999999999+00:00", ten},
        {"2021-10-05T10:00:00.000000000000000000000000000000000000000001Z", ten},
        {"\"2021-10-05T10:00:00Z\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, moment] : cases)
        EXPECT_EQ(DateTime::ParseIso8601(text), moment) << text;

    // To the whole second, in its zone, as the group countdowns read their start.
    EXPECT_EQ(DateTime::ParseIso8601WholeSeconds("2021-10-05T17:00:00.999+07:00"), ten);
    EXPECT_EQ(DateTime::ParseIso8601WholeSeconds("2021-10-05T10:00:00.5"), ten);
    // Dropping the fraction does not excuse a malformed one: a dot without digits is still
    // refused.
    EXPECT_EQ(DateTime::ParseIso8601WholeSeconds("2021-10-05T10:00:00."), std::nullopt);

    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00.000000Z");
    // 2024 is a leap year, so two days after 28 February is 1 March; in a common year it would be
    // 2 March.
    EXPECT_EQ(Utc(2024, 2, 28).AddSeconds(2 * 86400.0), Utc(2024, 3, 1));
    EXPECT_EQ(Utc(2024, 3, 1).SecondsSince(Utc(2024, 2, 28)), 2 * 86400.0);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIsoString(), "1970-01-01T00:00:00.000000Z");
}

}  // namespace
