/*
 * Regenerates stamina lazily: no timer runs, and each read works out what the elapsed server time
 * has earned. CurStamina() and TotalMinToFull() both go through Regenerate(), which rewrites the
 * stored value, the carry and the clock together, so even asking for the minutes left changes the
 * object.
 */
#include "core/player/UserStamina.h"

#include <cmath>

#include "core/player/ServerTime.h"
#include "values/MemoryOperators.h"
#include "values/NumberCast.h"

UserStamina::UserStamina()
    : updateTime(ServerTime::GetTimeNow()), clockCaptured_(ServerTime::HasCaptured()) {}

int UserStamina::CurStamina() {
    return Regenerate();
}

void UserStamina::CurStamina(Dravikon::IntMemory value) {
    stamina = std::move(value);
}

int UserStamina::Regenerate() {
    const DateTime now = ServerTime::GetTimeNow();
    const int maximum = static_cast<int>(maxStamina);
    // A stored 130 with a maximum of 100 stays 130; only the returned value is 100.
    if (static_cast<int>(stamina) >= maximum) {
        updateTime = now;
        clockCaptured_ = ServerTime::HasCaptured();
        floatStaminaRedundancy = 0;
        return maximum;
    }

    double seconds = 0;
    if (ServerTime::HasCaptured()) {
        if (!clockCaptured_) {
            // The clock was taken before the first reply: count from the first capture.
            updateTime = ServerTime::FirstCaptureTime();
            clockCaptured_ = true;
        }
        seconds = std::max(0.0, now.SecondsSince(updateTime));
    }

    // For example, 10 points after 90 s at 100 per hour gain 2.5: 12 is stored and 0.5 is carried.
    double gain = seconds / 3600.0 * regenPerH;
    Dravikon::DoubleMemory total = (stamina + gain) + floatStaminaRedundancy;
    float f = static_cast<float>(static_cast<double>(total));
    int whole = Dravikon::ClampToInt(f);
    float carry = f - static_cast<float>(whole);
    // A value clamped at the integer's edge carries nothing.
    if (!std::isfinite(carry) || std::fabs(carry) >= 1.f) carry = 0;
    stamina = whole;
    floatStaminaRedundancy = carry;
    updateTime = now;
    return whole < maximum ? whole : maximum;
}

int UserStamina::TotalMinToFull() {
    int regenerated = Regenerate();
    int maximum = static_cast<int>(maxStamina);
    if (regenerated >= maximum) return 0;
    // Counts whole points and leaves the carry out: 7 missing at 100 per hour is 4.2, shown as 4.
    float missing = static_cast<float>(static_cast<double>(maximum) - regenerated);
    float minutes = missing * 60.f / static_cast<float>(regenPerH);
    // Default rounding mode: halves go to the even neighbour.
    return Dravikon::ClampToInt(std::nearbyint(minutes));
}
