/*
 * Turns the reply's data into weather fields, sprite paths and effect lines. Names become paths
 * only after IsSpriteName accepts them, and ParseWeatherDescription's output suits
 * WeatherLinesStartingWith, which relies on its parts being non-empty.
 */
#include "farm/weather/WeatherToday.h"

#include <algorithm>
#include <cctype>

#include "core/net/ReplyEnvelope.h"

namespace {

// Longer names are not ours either.
constexpr std::size_t kMaxSpriteName = 64;

std::string SpritePath(const char* folder, const std::string& name) {
    return WeatherToday::IsSpriteName(name) ? std::string(folder) + name : std::string();
}

}  // namespace

bool WeatherToday::IsSpriteName(std::string_view name) {
    if (name.empty() || name.size() > kMaxSpriteName) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // std::isalnum is undefined for negative values, hence the cast; the 0x80 limit keeps out
        // non-ASCII letters that a locale might accept.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x80 && (std::isalnum(u) || c == '_' || c == '-');
    });
}

std::string WeatherToday::SeasonSprite() const {
    return SpritePath("season/", season);
}

std::string WeatherToday::WeatherSprite() const {
    return SpritePath("weather/", name);
}

void from_json(const nlohmann::ordered_json& json, WeatherToday& value) {
    value = {};
    if (!json.is_object()) return;
    value.name = ReplyEnvelope::Text(json, "name");
    value.season = ReplyEnvelope::Text(json, "season");
    value.description = ReplyEnvelope::Text(json, "description");
}

std::vector<std::string> ParseWeatherDescription(std::string_view description) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // "+10 sun; -5 rain;" gives "+10 sun" and "-5 rain". The last pass starts at the end of the
    // text, finds an empty part and drops it, then start passes the size and the loop ends.
    while (start <= description.size()) {
        std::size_t end = description.find(';', start);
        if (end == std::string_view::npos) end = description.size();
        std::string_view part = description.substr(start, end - start);
        if (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        if (!part.empty()) parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> WeatherLinesStartingWith(const std::vector<std::string>& parts,
                                                  char sign) {
    std::vector<std::string> lines;
    for (const auto& part : parts)
        if (part.front() == sign) lines.push_back(part);
    return lines;
}
