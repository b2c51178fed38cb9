#pragma once
// The countdown to a player's access group: it counts to the group's start ("nextGroup", a
// date-time text of which the part before the first "." counts) plus 120 s on the server clock.
#include <optional>
#include <string>
#include <string_view>

#include "core/player/DateTime.h"

class AccessGroupCountdown {
public:
    static constexpr double kGraceSeconds = 120;
    // A countdown whose target has already passed asks no sooner than this: the group may stay
    // closed for a while, and asking once a second would flood the backend.
    static constexpr double kStaleRetrySeconds = 60;

    // Start + 120 s; nothing when the text is not a date-time. Surrounding quotes are dropped.
    static std::optional<DateTime> Target(std::string_view nextGroup);
    // Seconds from the server clock's now to `target` (negative once passed).
    static double Remaining(const DateTime& target);
    // The target a countdown uses: `target`, or now + kStaleRetrySeconds when it has passed.
    static DateTime WithStaleFloor(const DateTime& target);
    // The remaining time as the labels show it: rounded to whole seconds (halves to even),
    // never below zero.
    static std::string Text(double remainingSeconds);
};
