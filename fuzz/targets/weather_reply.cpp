// The weather of the day ("weather-today"): any reply through the gate, read into its record,
// its picture names checked and its description split into the popup's columns.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/weather/WeatherToday.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto opened = ReplyEnvelope::Open(fuzz::Text(data, size), OnFailure::Silent);
    if (!opened) return 0;
    const auto weather = opened->data().get<WeatherToday>();
    (void)weather.SeasonSprite();
    (void)weather.WeatherSprite();
    const auto parts = ParseWeatherDescription(weather.description);
    (void)WeatherLinesStartingWith(parts, '+');
    (void)WeatherLinesStartingWith(parts, '-');
    return 0;
}
