#pragma once

#include "services/Router.h"

namespace services {

// "weather-today": the season and the weather of the day on the services' clock.
void AddWeatherEndpoints(Router& router);

}  // namespace services
