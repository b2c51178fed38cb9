/*
 * Picks a weather from a list by counting whole UTC days since the epoch, so the same day gives
 * the same answer without any stored state.
 */
#include "services/WeatherDays.h"

#include <chrono>

namespace services {

Weather WeatherOfDay(const Weather& seeded, const std::vector<Weather>& days, TimePoint now) {
    if (days.empty()) return seeded;
    const auto day = std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
    const auto count = static_cast<long long>(days.size());
    // The remainder is taken twice because % keeps the sign: with 7 entries, day -1 gives -1, then
    // 6, a valid index.
    Weather today = days[static_cast<std::size_t>(((day % count) + count) % count)];
    // An empty seeded season leaves the one in the day's own entry.
    if (!seeded.season.empty()) today.season = seeded.season;
    return today;
}

std::vector<Weather> DefaultWeatherDays() {
    return {
        {"sunny", "", "+10% LE for fire plants; +5% LE for light plants; -10% LE for ice plants"},
        {"rainy", "", "+10% LE for water plants; +1 water for every farm; -5% LE for fire plants"},
        {"windy", "", "+10% LE for wind plants; -10% LE for electro plants"},
        {"cloudy", "", "+5% LE for dark plants; -5% LE for light plants"},
        {"snowy", "", "+15% LE for ice plants; -10% LE for water plants; -5% LE for wind plants"},
        {"stormy", "", "+15% LE for electro plants; -10% LE for every plant without a pot"},
        {"foggy", "",
         "+10% LE for parasite plants; +5% LE for metal plants; -5% LE for light plants"},
    };
}

}  // namespace services
