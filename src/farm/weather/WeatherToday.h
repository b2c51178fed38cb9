#pragma once
// The "data" of the weather reply: the weather's name, the season and the effect lines. Read
// once from the reply; a missing or non-text member reads as "".
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct WeatherToday {
    std::string name;
    std::string season;
    std::string description;

    // The picture paths "season/<season>" and "weather/<name>"; "" when the name is not a plain
    // sprite name (letters, digits, "_" and "-"), so server text never walks the asset folders.
    std::string SeasonSprite() const;
    std::string WeatherSprite() const;

    static bool IsSpriteName(std::string_view name);
};

void from_json(const nlohmann::ordered_json& json, WeatherToday& value);

// The effect lines of a description: split at ";", one leading blank removed from each part,
// empty parts dropped.
std::vector<std::string> ParseWeatherDescription(std::string_view description);
// The gains ("+...") or the losses ("-..."), in their order.
std::vector<std::string> WeatherLinesStartingWith(const std::vector<std::string>& parts, char sign);
