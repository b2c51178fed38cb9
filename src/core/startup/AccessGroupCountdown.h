#pragma once
// The countdown to a player's access group: it counts to the group's start ("nextGroup", a
// date-time text read to the whole second, its zone offset honoured) plus 120 s on the server
// clock. The login screen and the waiting panel both run its loop (Run) as a routine of their
// own, so it stops with them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/player/DateTime.h"
#include "engine/routine/Routine.h"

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

    struct Ticks {
        // The remaining seconds, at once and then once a second of game time, the last at or
        // below zero.
        std::function<void(double remainingSeconds)> show;
        // Runs once the remaining time has reached zero; then the loop ends.
        std::function<void()> atZero;
        // The start of the error line when `nextGroup` is not a date-time; the loop then ends
        // at once and nothing else runs.
        std::string unreadable;
    };
    // The loop: counts to Target(nextGroup), or a minute ahead when that has passed.
    static engine::Routine Run(std::string nextGroup, Ticks ticks);
};
