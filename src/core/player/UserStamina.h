#pragma once
// The player's stamina: the stored value and its maximum as hidden integers, regenerated on every
// read at regenPerH points per hour of server-clock time, the part below one point carried from
// read to read. Only reads advance the regeneration clock:
//   - at or above the maximum a read returns the maximum and moves the clock to now with no carry,
//     so time spent full regenerates nothing;
//   - time before the server clock's first capture never counts: the clock is re-based there;
//   - a server clock that steps back regenerates nothing.
// The stored value is never clamped (it may sit above the maximum). Main thread only.
#include "core/player/DateTime.h"
#include "values/IntMemory.h"

class UserStamina {
public:
    // regenPerH 100, the clock at the server clock's now, stamina and maximum empty (0).
    UserStamina();

    Dravikon::IntMemory stamina;
    Dravikon::IntMemory maxStamina;
    int regenPerH = 100;
    // Shown by the stamina view ("Stamina cannot regen when gathering"); regeneration ignores it.
    bool gathering = false;
    DateTime updateTime;
    float floatStaminaRedundancy = 0;

    // The regenerated stamina, never above the maximum (runs the regeneration step).
    int CurStamina();
    // Stores the value as it is: no event, the clock and carry untouched.
    void CurStamina(Dravikon::IntMemory value);

    // Minutes until full, rounded half to even.
    int TotalMinToFull();

private:
    int Regenerate();
    // Whether updateTime was read from a captured server clock.
    bool clockCaptured_ = false;
};
