/*
 * Answers one GET route with the day's weather, worked out on request from the world's seeded
 * weather, its list of days and the context's clock, so nothing is written back.
 */
#include "services/WeatherEndpoints.h"

#include "services/Backend.h"
#include "services/StatusCodes.h"
#include "services/WeatherDays.h"

namespace services {

namespace {

Reply WeatherToday(EndpointContext& context, const ApiRequest&) {
    const Weather weather =
        WeatherOfDay(context.world.weather, context.world.weatherDays, context.clock.Now());
    return Envelope(
        status::kOk,
        {{"name", weather.name}, {"season", weather.season}, {"description", weather.description}});
}

}  // namespace

void AddWeatherEndpoints(Router& router) {
    router.Add("GET", "weather-today", Access::Player, WeatherToday);
}

}  // namespace services
