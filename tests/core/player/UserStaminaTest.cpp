/*
 * Checks how stamina grows with server time. The clock is moved by Pass and InitTimeServer; a
 * CurStamina read turns the time since updateTime into whole points, keeps the fraction in
 * floatStaminaRedundancy and moves updateTime on. Writing through CurStamina replaces the stored
 * number, and Stored shows that number without triggering a read.
 */
#include <climits>

#include "core/player/PlayerTesting.h"
#include "core/player/UserStamina.h"

namespace {

class StaminaTest : public PlayerTest {
protected:
    // The server clock has to be captured before a stamina is made, because time before that does
    // not count.
    StaminaTest() { ServerTime::InitTimeServer(Utc(2026, 1, 1, 8)); }

    // regenPerH keeps its default of 100 unless a test changes it.
    static UserStamina Made(int stamina, int maximum) {
        UserStamina s;
        s.stamina = stamina;
        s.maxStamina = maximum;
        return s;
    }
    static int Stored(const UserStamina& s) { return static_cast<int>(s.stamina); }
};

TEST_F(StaminaTest, HalfAnHourAtAHundredPerHour) {
    auto s = Made(40, 100);
    Pass(1800);
    // 1800 s at 100 per hour is 50 points, so 40 becomes 90 with nothing left over.
    EXPECT_EQ(s.CurStamina(), 90);
    EXPECT_EQ(Stored(s), 90);
    EXPECT_EQ(s.floatStaminaRedundancy, 0.f);
    EXPECT_EQ(s.updateTime, ServerTime::GetTimeNow());
}

TEST_F(StaminaTest, FractionsCarryFromReadToRead) {
    auto s = Made(40, 100);
    int reads = 0;
    // The bound of 100 ends the loop if stamina never grows.
    while (s.CurStamina() == 40 && reads < 100) {
        ++reads;
        // reads is already raised here while its second has not passed yet: the first read expects
        // 0, the second 1/36, about 0.028.
        EXPECT_NEAR(s.floatStaminaRedundancy, (reads - 1) / 36.0, 1e-4);
        Pass(1);
    }
    // 36 one-second steps at 100 per hour make one point.
    EXPECT_EQ(reads, 36);
    EXPECT_EQ(Stored(s), 41);
    // Adding 1/36 in floats is not exact, so the remainder is only required to be tiny.
    EXPECT_LT(s.floatStaminaRedundancy, 1e-3f);
}

TEST_F(StaminaTest, AboveTheMaximumReadsTheMaximumAndKeepsTheStoredValue) {
    auto s = Made(105, 100);
    Pass(600);
    // The read caps what it returns but does not write the cap back.
    EXPECT_EQ(s.CurStamina(), 100);
    EXPECT_EQ(Stored(s), 105);
    s.CurStamina(Dravikon::IntMemory(0));
    EXPECT_EQ(Stored(s), 0);

    auto empty = Made(0, 0);  // a trip has not set them yet
    Pass(3600);
    EXPECT_EQ(empty.CurStamina(), 0);
    EXPECT_EQ(Stored(empty), 0);
}

TEST_F(StaminaTest, TimeSpentFullRegeneratesNothing) {
    auto s = Made(100, 100);
    EXPECT_EQ(s.CurStamina(), 100);
    Pass(3600);
    EXPECT_EQ(s.CurStamina(), 100);
    // The read at full still moves the clock, which is what drops the hour.
    EXPECT_EQ(s.updateTime, ServerTime::GetTimeNow());
    EXPECT_EQ(s.floatStaminaRedundancy, 0.f);

    s.CurStamina(Dravikon::IntMemory(90));  // a fee
    EXPECT_EQ(s.CurStamina(), 90);          // not refunded by the hour at full
    // 360 s at 100 per hour is 10 points, just enough for 90 to reach 100.
    Pass(360);
    EXPECT_EQ(s.CurStamina(), 100);
}

// Minutes are the missing points times 60 over the hourly rate, rounded with halves going to the
// even number: 97 of 100 at 120 per hour gives 1.5 and so 2, 95 gives 2.5 and also 2. At or above
// the maximum it is 0.
TEST_F(StaminaTest, MinutesToFull) {
    const struct {
        int stamina, maximum, perHour, minutes;
    } cases[] = {
        {99, 100, 100, 1},  // 0.6 rounds to 1
        {0, 100, 100, 60},  {95, 100, 100, 3}, {100, 100, 100, 0},
        {120, 100, 100, 0}, {99, 100, 120, 0},  // 0.5: to the even neighbour
        {97, 100, 120, 2},                      // 1.5
        {95, 100, 120, 2},                      // 2.5
    };
    for (const auto& c : cases) {
        auto s = Made(c.stamina, c.maximum);
        s.regenPerH = c.perHour;
        EXPECT_EQ(s.TotalMinToFull(), c.minutes) << c.stamina << "/" << c.maximum;
    }
}

TEST_F(StaminaTest, ServerClockSteppingBackRegeneratesNothing) {
    auto s = Made(10, 100);
    Pass(360);
    EXPECT_EQ(s.CurStamina(), 20);
    ServerTime::InitTimeServer(Utc(2026, 1, 1, 7));  // an hour behind
    // This read also takes the earlier time as its new start. Otherwise the 360 s below would
    // still lie before the old updateTime and add nothing.
    EXPECT_EQ(s.CurStamina(), 20);
    Pass(360);
    EXPECT_EQ(s.CurStamina(), 30);
}

TEST_F(StaminaTest, HugeRatesClampAtTheIntegerRange) {
    auto s = Made(0, INT_MAX);
    s.regenPerH = INT_MAX;
    // Ten hours at INT_MAX per hour is ten times what an int holds, so the sum must be clamped
    // before it is converted.
    Pass(36000);
    EXPECT_EQ(s.CurStamina(), INT_MAX);
    EXPECT_EQ(Stored(s), INT_MAX);
    EXPECT_EQ(s.floatStaminaRedundancy, 0.f);
}

class StaminaBeforeCaptureTest : public PlayerTest {};

TEST_F(StaminaBeforeCaptureTest, TimeBeforeTheFirstReplyNeverCounts) {
    // One is read before the capture and one is not; both must end at 50, the 1800 s after it.
    // Counting the 4200 s before would fill them to 100.
    UserStamina read, unread;
    for (auto* s : {&read, &unread}) {
        s->stamina = 0;
        s->maxStamina = 100;
    }
    Pass(3600);
    EXPECT_EQ(read.CurStamina(), 0);  // no server time yet
    Pass(600);
    ServerTime::InitTimeServer(Utc(2026, 1, 1, 8));
    Pass(1800);
    EXPECT_EQ(read.CurStamina(), 50);
    EXPECT_EQ(unread.CurStamina(), 50);
}

}  // namespace
