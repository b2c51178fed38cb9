/*
 * Turns the text cells of a checkpoint row into the static tuning values that the whole pull game
 * shares. Load overwrites them from a row and Reset restores the defaults; both replace the fish
 * list rather than add to it. The fish list text is split into groups, each parsed and then
 * expanded into random difficulties.
 */
#include "minigames/fishing/ConfigFishing.h"

#include <cmath>

#include "engine/base/Log.h"
#include "gathering/config/ConfigCells.h"

namespace {

using Dravik::Tessel::ConfigCells;

struct Group {
    int count = 0, min = 0, max = 0;
};

// Splits at the colon, then at the first dash after it: "3:20-40" gives count 3, min 20, max 40.
// The group is written only on success.
bool ParseGroup(std::string_view text, Group& group) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    auto range = text.substr(colon + 1);
    auto dash = range.find('-');
    if (dash == std::string_view::npos) return false;
    auto count = ConfigCells::TryInt(text.substr(0, colon));
    auto min = ConfigCells::TryInt(range.substr(0, dash));
    auto max = ConfigCells::TryInt(range.substr(dash + 1));
    // A negative count is refused, but a max below min passes and is dealt with when drawing.
    if (!count || !min || !max || *count < 0) return false;
    group = {*count, *min, *max};
    return true;
}

// A cell of hundredths ("60" is 0.6).
float Hundredths(const std::string& text, const char* key, float fallback) {
    // The fallback is turned into hundredths and back, so 0.15 becomes 15. Rounding keeps a float
    // product just under a whole number from losing a hundredth.
    return float(ConfigCells::Int(text, key, int(std::lround(fallback * 100)))) / 100.f;
}

}  // namespace

std::vector<int> ConfigFishing::LoadFishListConfig(std::string_view text, engine::Random& random) {
    std::vector<int> list;
    if (ConfigCells::Trim(text).empty()) return list;
    size_t start = 0;
    // The equal case matters: a text ending in "#" still yields one empty last part, which is
    // reported and skipped.
    while (start <= text.size()) {
        size_t hash = text.find('#', start);
        if (hash == std::string_view::npos) hash = text.size();
        std::string_view part = text.substr(start, hash - start);
        start = hash + 1;
        Group group;
        if (!ParseGroup(part, group)) {
            engine::Log::Error("fishing_count: skipped the group \"" + ConfigCells::Excerpt(part) +
                               "\"");
            continue;
        }
        // Compared with the room left instead of a sum, which could overflow for a huge count.
        // With 9998 fish listed, a count of 5 is cut to 2.
        if (group.count > kMaxFish - int(list.size())) {
            engine::Log::Error("fishing_count: more than " + std::to_string(kMaxFish) + " fish");
            group.count = kMaxFish - int(list.size());
        }
        for (int i = 0; i < group.count; ++i)
            list.push_back(group.max > group.min ? random.Range(group.min, group.max) : group.min);
    }
    return list;
}

void ConfigFishing::Reset() {
    Mass = kDefaultMass;
    Gravity = kDefaultGravity;
    Force = kDefaultForce;
    ProgressUp = ProgressDown = kDefaultProgress;
    BoxScreen = kDefaultBoxScreen;
    ListFishDifficult.clear();
}

void ConfigFishing::Load(const Dravik::Tessel::SheetConfigData& row, engine::Random& random) {
    Mass = Hundredths(row.fish_mass, "fish_mass", kDefaultMass);
    Gravity = Hundredths(row.fish_gravity, "fish_gravity", kDefaultGravity);
    Force = Hundredths(row.fish_force, "fish_force", kDefaultForce);
    ProgressUp = Hundredths(row.fish_progress_up, "fish_progress_up", kDefaultProgress);
    ProgressDown = Hundredths(row.fish_progress_down, "fish_progress_down", kDefaultProgress);
    // A plain whole number, not hundredths like the cells above.
    BoxScreen = ConfigCells::Int(row.fish_boxgreen, "fish_boxgreen", kDefaultBoxScreen);
    ListFishDifficult = LoadFishListConfig(row.fishing_count, random);
}
