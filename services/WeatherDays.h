#pragma once

#include <vector>

#include "services/Records.h"
#include "services/TimeText.h"

namespace services {

// The weather of the day `now` falls on (UTC): the seeded season stays, and the weather turns
// through `days` one day at a time, counted from the epoch. Without days, the seeded weather.
Weather WeatherOfDay(const Weather& seeded, const std::vector<Weather>& days, TimePoint now);

// The week of weathers every world starts with when its seed names none.
std::vector<Weather> DefaultWeatherDays();

}  // namespace services
