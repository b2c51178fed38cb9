/*
 * Turns the progression asset into typed level tables and answers where a tool stands in them.
 * Text goes through a depth check and a parse before the lists are filled, and the result is
 * cached for the whole process. Queries view the three differently typed lists through base
 * pointers, so one step calculation serves every tool. The player's own level and experience come
 * separately from the user model, and callers pass them in.
 */
#include "gathering/progression/GatheringProgressionConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/player/UserModel.h"
#include "engine/base/JsonDepth.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {
namespace {

// Skipped entries leave no gap: an object, a number and an object give two entries, the last at
// index 1. As the index is the level, later entries then describe a lower level.
template <class Entry>
void ReadList(const nlohmann::ordered_json& json, const char* key, std::vector<Entry>& out) {
    auto list = json.find(key);
    if (list == json.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (entry.is_object()) out.push_back(entry.get<Entry>());
    }
}

// Unlike the entry lists, a value that is not a string keeps its place as an empty path, so the
// paths after it stay at their own level.
void ReadPaths(const nlohmann::ordered_json& json, const char* key, std::vector<std::string>& out) {
    auto list = json.find(key);
    if (list == json.end() || !list->is_array()) return;
    for (const auto& path : *list)
        out.push_back(path.is_string() ? path.get<std::string>() : std::string());
}

// The pointers lead into the given list, so they hold only while that vector lives and is not
// resized.
template <class Entry>
std::vector<const ProgressionConfig*> Bases(const std::vector<Entry>& list) {
    std::vector<const ProgressionConfig*> out;
    out.reserve(list.size());
    for (const auto& entry : list)
        out.push_back(&entry);
    return out;
}

}  // namespace

float ProgressFraction(std::int32_t exp, std::int32_t from, std::int32_t to) {
    // Also keeps the division below from meeting zero: with both bounds 0, an exp of 0 gives 1.
    if (to <= from) return exp >= to ? 1.f : 0.f;
    // Not clamped: from 0 to 120, an exp of 30 gives 0.25 and 150 gives 1.25.
    return static_cast<float>(static_cast<double>(exp - from) / static_cast<double>(to - from));
}

std::optional<GatheringProgressionConfig> GatheringProgressionConfig::Read(std::string_view text,
                                                                           std::string* error) {
    auto fail = [&](const char* reason) -> std::optional<GatheringProgressionConfig> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // Works on the raw text, so a deeply nested document is refused before a tree is built from
    // it.
    if (!engine::JsonDepth::Within(text)) return fail("the progression table nests too deep");
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return fail("the progression table is not a JSON object");

    GatheringProgressionConfig config;
    config.FishingPushLengthDefault =
        progression_json::Float(json, "FishingPushLengthDefault", kFishingPushLengthDefault);
    ReadList(json, "chopping", config.chopping);
    ReadList(json, "mining", config.mining);
    ReadList(json, "fishing", config.fishing);
    ReadPaths(json, "choppingLevelPrefabs", config.choppingLevelPrefabs);
    ReadPaths(json, "miningLevelPrefabs", config.miningLevelPrefabs);
    ReadPaths(json, "fishingLevelPrefabs", config.fishingLevelPrefabs);
    return config;
}

std::shared_ptr<const GatheringProgressionConfig> GatheringProgressionConfig::Default() {
    // A static local is initialised once, even with several threads calling, so a failed read is
    // kept as well and not tried again.
    static const std::shared_ptr<const GatheringProgressionConfig> shared = [] {
        auto text = engine::Resources::LoadText(kAssetPath);
        // Set in advance for the case where there is no text and Read does not run; a failing Read
        // overwrites it with its own reason.
        std::string error = "the asset is missing";
        auto read = text ? Read(*text, &error) : std::nullopt;
        if (!read) {
            engine::Log::Error(std::string("Progression table ") + kAssetPath + ": " + error);
            // An empty config takes the place of the failed one, so callers get a usable pointer
            // and not null.
            read.emplace();
        }
        return std::make_shared<const GatheringProgressionConfig>(std::move(*read));
    }();
    return shared;
}

std::vector<const ProgressionConfig*> GatheringProgressionConfig::List(MiniGameType type) const {
    switch (type) {
        case MiniGameType::Chopping:
            return Bases(chopping);
        case MiniGameType::Mining:
            return Bases(mining);
        case MiniGameType::Fishing:
            return Bases(fishing);
        default:
            return {};
    }
}

const std::vector<std::string>& GatheringProgressionConfig::LevelPrefabs(MiniGameType type) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<std::string> kNone;
    switch (type) {
        case MiniGameType::Chopping:
            return choppingLevelPrefabs;
        case MiniGameType::Mining:
            return miningLevelPrefabs;
        case MiniGameType::Fishing:
            return fishingLevelPrefabs;
        default:
            return kNone;
    }
}

std::int32_t GatheringProgressionConfig::LastLevel(MiniGameType type) const {
    const auto size = static_cast<std::int32_t>(List(type).size());
    // With 11 entries the last level is 10. A table holding only entry 0 gives 0, the same as an
    // empty one.
    return size > 0 ? size - 1 : 0;
}

ProgressionStep GatheringProgressionConfig::Step(MiniGameType type, std::int32_t level,
                                                 std::int32_t exp) const {
    // The list is a temporary, but the entry in the result points into this config and stays valid
    // as long as the config does.
    return StepIn(List(type), level, exp);
}

ProgressionStep GatheringProgressionConfig::StepIn(
    const std::vector<const ProgressionConfig*>& list, std::int32_t level, std::int32_t exp) {
    ProgressionStep step;
    // The level is reported as given; only the lookup below is clamped.
    step.level = level;
    step.exp = exp;
    if (list.empty()) return step;
    const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
    // With four entries, level 0 reads entry 1 and level 7 reads entry 3. The inner min handles a
    // single entry, where a lower bound of 1 would exceed the upper bound of 0, which std::clamp
    // does not allow.
    const std::int32_t index = std::clamp(level, std::min<std::int32_t>(1, last), last);
    step.entry = list[static_cast<std::size_t>(index)];
    step.maxExp = step.entry->exp;
    step.atMax = level >= last;
    // The maximum shows a full bar whatever the experience; below it, 50 against a threshold of
    // 200 gives 0.25.
    step.fill = step.atMax ? 1.f : ProgressFraction(exp, 0, step.maxExp);
    step.canUpgrade = !step.atMax && exp >= step.maxExp;
    return step;
}

// Both outputs are written only when the result is true; otherwise the caller's values stay as
// they were.
bool GatheringProgressionConfig::PlayerTool(MiniGameType type, std::int32_t& level,
                                            std::int32_t& exp) {
    auto& user = UserModel::Instance();
    switch (type) {
        case MiniGameType::Chopping:
            level = user.ChoppingLevel();
            exp = static_cast<int>(user.ChoppingExp);
            return true;
        case MiniGameType::Mining:
            level = user.MiningLevel();
            exp = static_cast<int>(user.MiningExp);
            return true;
        case MiniGameType::Fishing:
            level = user.FishingLevel();
            exp = static_cast<int>(user.FishingExp);
            return true;
        default:
            return false;
    }
}

}  // namespace Dravik::Tessel
