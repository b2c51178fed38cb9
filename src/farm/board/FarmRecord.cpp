#include "farm/board/FarmRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/foundation/Helper.h"

namespace FarmRecord {

const std::map<std::string, int>& Filters() {
    static const std::map<std::string, int> filters = {
        {"farming", 0}, {"new", 1}, {"paused", 2}, {"cancelled", 3}, {"add", 1000}};
    return filters;
}

bool HasPlant(const Json& record) {
    return record.is_object() && record.contains("plant") && record["plant"].is_object();
}

int Rank(const Json& record) {
    const auto& filters = Filters();
    if (!HasPlant(record)) return filters.at("add");
    auto found = filters.find(Text(record, "stage"));
    // A stage we do not know goes after the known ones, still before empty slots.
    return found == filters.end() ? 500 : found->second;
}

void SortByRank(std::vector<Json>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Json& a, const Json& b) { return Rank(a) < Rank(b); });
}

std::string Text(const Json& record, std::string_view key) {
    if (!record.is_object()) return "";
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

bool Flag(const Json& record, std::string_view key) {
    if (!record.is_object()) return false;
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

std::int64_t Integer(const Json& record, std::string_view key, std::int64_t fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    if (it == record.end()) return fallback;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? fallback
                   : static_cast<std::int64_t>(value);
    }
    if (it->is_number_float()) {
        double value = it->get<double>();
        if (!std::isfinite(value) || std::fabs(value) > 9e15) return fallback;
        return static_cast<std::int64_t>(value);
    }
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        if (text.empty() || text.size() > 18) return fallback;
        std::int64_t value = 0;
        size_t start = text[0] == '-' ? 1 : 0;
        if (start == text.size()) return fallback;
        for (size_t i = start; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return fallback;
            value = value * 10 + (text[i] - '0');
        }
        return start ? -value : value;
    }
    return fallback;
}

std::string Id(const Json& record) {
    return Text(record, "_id");
}

std::optional<std::int64_t> PlantId(const Json& record) {
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    if (!record.is_object() || !record.contains("plantId")) return std::nullopt;
    if (record["plantId"].is_number_float()) return std::nullopt;
    auto value = Integer(record, "plantId", kNone);
    if (value == kNone) return std::nullopt;
    return value;
}

std::string PlantIdText(const Json& record) {
    if (!record.is_object() || !record.contains("plantId")) return "";
    return record["plantId"].dump();
}

std::string Location(const Json& record) {
    const Json& land = record.is_object() && record.contains("land") ? record["land"] : Json();
    return Text(land, "x") + "," + Text(land, "y");
}

std::string InfoLe(const Json& record) {
    Json config;
    if (HasPlant(record) && record["plant"].contains("farmConfig")) {
        config = record["plant"]["farmConfig"];
    }
    return Text(config, "le") + "/" + Text(config, "hours") + " Hour";
}

std::optional<DateTime> Date(const Json& record, std::string_view key) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find(key);
    if (it == record.end() || !it->is_string()) return std::nullopt;
    std::string text = it->get<std::string>();
    if (text == "null") return std::nullopt;
    text = text.substr(0, text.find('.'));
    return DateTime::ParseIso8601(text);
}

std::int64_t WholeSeconds(double seconds) {
    double shown = std::nearbyint(seconds);
    if (!(shown > 0)) return 0;
    if (shown > 9e15) shown = 9e15;
    return static_cast<std::int64_t>(shown);
}

namespace {

std::string HoursMinutes(double seconds) {
    auto whole = WholeSeconds(seconds);
    constexpr std::int64_t kCap = std::numeric_limits<int>::max();
    return Helper::ConvertSecondsToTime(static_cast<int>(std::min(whole, kCap)));
}

}  // namespace

std::optional<std::string> HarvestAreaText(const Json& record, const DateTime& now) {
    const bool crow = Flag(record, "hasCrow");
    const auto total = Integer(record, "totalHarvest");
    if (total > 0) return std::nullopt;
    auto harvest = Date(record, "harvestTime");
    if (crow) {
        // The clock stands still while the crow is there.
        auto paused = Date(record, "pausedTime");
        double left = harvest && paused ? harvest->SecondsSince(*paused) : 60.0;
        return HoursMinutes(std::max(60.0, std::nearbyint(left)));
    }
    if (!harvest) return std::string("01:00");
    return HoursMinutes(harvest->SecondsSince(now));
}

std::string SeasonPicturePath(std::string_view season) {
    if (season.empty()) return "";
    for (char c : season) {
        bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
        if (!safe) return "";
    }
    return "season/New_" + std::string(season);
}

std::string EncodeSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace FarmRecord
