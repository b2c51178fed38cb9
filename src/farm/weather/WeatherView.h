#pragma once
// The weather popup built in code the way a scene editor would lay it out: the title and the
// weather's picture, the season's picture (tap it for its name), the date and time, and two
// columns of effect lines. Built closed.
#include "engine/scene/GameObject.h"

class UIWeather;

namespace WeatherView {

inline constexpr int kInfoSlots = 6;

UIWeather& BuildWeather(engine::GameObject& canvas);

}  // namespace WeatherView
