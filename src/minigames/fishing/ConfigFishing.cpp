#include "minigames/fishing/ConfigFishing.h"

#include <charconv>

#include "engine/base/Log.h"

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool ParseInt(std::string_view text, int& value) {
    text = Trim(text);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

struct Group {
    int count = 0, min = 0, max = 0;
};

bool ParseGroup(std::string_view text, Group& group) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    auto range = text.substr(colon + 1);
    auto dash = range.find('-');
    if (dash == std::string_view::npos) return false;
    return ParseInt(text.substr(0, colon), group.count) &&
           ParseInt(range.substr(0, dash), group.min) &&
           ParseInt(range.substr(dash + 1), group.max) && group.count >= 0;
}

// The cell as an integer, or `fallback` with an error line.
int Cell(const std::string& text, const char* key, int fallback) {
    int value = 0;
    if (ParseInt(text, value)) return value;
    engine::Log::Error(std::string("Cannot read ") + key + ": \"" + text + "\"");
    return fallback;
}

float Hundredths(const std::string& text, const char* key, float fallback) {
    int value = 0;
    if (ParseInt(text, value)) return float(value) / 100.f;
    engine::Log::Error(std::string("Cannot read ") + key + ": \"" + text + "\"");
    return fallback;
}

}  // namespace

std::vector<int> ConfigFishing::LoadFishListConfig(std::string_view text, engine::Random& random) {
    std::vector<int> list;
    if (Trim(text).empty()) return list;
    size_t start = 0;
    while (start <= text.size()) {
        size_t hash = text.find('#', start);
        if (hash == std::string_view::npos) hash = text.size();
        std::string_view part = text.substr(start, hash - start);
        start = hash + 1;
        Group group;
        if (!ParseGroup(part, group)) {
            engine::Log::Error("fishing_count: skipped the group \"" + std::string(part) + "\"");
            continue;
        }
        if (group.count > kMaxFish - int(list.size())) {
            engine::Log::Error("fishing_count: more than " + std::to_string(kMaxFish) + " fish");
            group.count = kMaxFish - int(list.size());
        }
        for (int i = 0; i < group.count; ++i)
            list.push_back(group.max > group.min ? random.Range(group.min, group.max) : group.min);
    }
    return list;
}

void ConfigFishing::Load(const Dravik::Tessel::SheetConfigData& row, engine::Random& random) {
    Mass = Hundredths(row.fish_mass, "fish_mass", kDefaultMass);
    Gravity = Hundredths(row.fish_gravity, "fish_gravity", kDefaultGravity);
    Force = Hundredths(row.fish_force, "fish_force", kDefaultForce);
    ProgressUp = Hundredths(row.fish_progress_up, "fish_progress_up", kDefaultProgress);
    ProgressDown = Hundredths(row.fish_progress_down, "fish_progress_down", kDefaultProgress);
    BoxScreen = Cell(row.fish_boxgreen, "fish_boxgreen", kDefaultBoxScreen);
    ListFishDifficult = LoadFishListConfig(row.fishing_count, random);
}
