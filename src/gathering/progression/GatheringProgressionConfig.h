#pragma once
// The levels of the three gathering tools: an authored data asset
// (assets/gathering/progression.json) read once. Entry n of a tool's list describes level n;
// entry 0 only fills the table. Each tool also names one picture per level (its model), shown
// by the tool upgrade popup.
//
// JSON: {"FishingPushLengthDefault": 175, "chopping": [entry...], "mining": [...],
// "fishing": [...], "choppingLevelPrefabs": ["sprite path"...], "miningLevelPrefabs": [...],
// "fishingLevelPrefabs": [...]}; an entry is ProgressionConfig's keys plus "weapon" (chopping)
// or "levelData" (mining, fishing).
//
// Levels outside a table never index outside it: Step clamps (below 1 reads entry 1; the last
// entry and anything past it is the maximum, with a full bar and nothing to raise), and a
// threshold of 0 or less never divides.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gathering/config/MiniGameType.h"
#include "gathering/progression/ChoppingProgression.h"
#include "gathering/progression/FishingProgression.h"
#include "gathering/progression/MiningProgression.h"

namespace Dravik::Tessel {

// Where a tool stands against its table.
struct ProgressionStep {
    // The entry shown (none for an empty table or another type).
    const ProgressionConfig* entry = nullptr;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    // The entry's threshold (0 without an entry).
    std::int32_t maxExp = 0;
    // exp / maxExp, 1 at the maximum; 0..1 is the image's business.
    float fill = 0;
    // The level is the table's last or beyond.
    bool atMax = false;
    // The experience reached the threshold and a next level exists.
    bool canUpgrade = false;
};

class GatheringProgressionConfig {
public:
    static constexpr const char* kAssetPath = "gathering/progression.json";
    static constexpr float kFishingPushLengthDefault = 175;

    float FishingPushLengthDefault = kFishingPushLengthDefault;
    std::vector<ChoppingProgression> chopping;
    std::vector<MiningProgression> mining;
    std::vector<FishingProgression> fishing;
    std::vector<std::string> choppingLevelPrefabs;
    std::vector<std::string> miningLevelPrefabs;
    std::vector<std::string> fishingLevelPrefabs;

    // Reads the asset's text; none (with the reason) when it is not a JSON object. Entries that
    // are not objects are skipped; keys that are missing or mistyped keep their defaults.
    static std::optional<GatheringProgressionConfig> Read(std::string_view text,
                                                          std::string* error = nullptr);
    // The bundled asset, read on first use; an empty table (with an error line) when it is
    // missing or damaged.
    static std::shared_ptr<const GatheringProgressionConfig> Default();

    // The tool's entries in order (empty for a type that is not a tool).
    std::vector<const ProgressionConfig*> List(MiniGameType type) const;
    // The tool's level pictures (empty for a type that is not a tool).
    const std::vector<std::string>& LevelPrefabs(MiniGameType type) const;
    // The highest level the table describes (0 for an empty table).
    std::int32_t LastLevel(MiniGameType type) const;
    // Where a tool of that level and experience stands.
    ProgressionStep Step(MiniGameType type, std::int32_t level, std::int32_t exp) const;
    // The same over a tool's list of entries.
    static ProgressionStep StepIn(const std::vector<const ProgressionConfig*>& list,
                                  std::int32_t level, std::int32_t exp);
    // The player's level and experience of a tool; false for a type that is not a tool.
    static bool PlayerTool(MiniGameType type, std::int32_t& level, std::int32_t& exp);
};

// Part of a threshold span: (exp - from) / (to - from), 1 when the span is empty or negative and
// exp reached `to`, else 0.
float ProgressFraction(std::int32_t exp, std::int32_t from, std::int32_t to);

}  // namespace Dravik::Tessel
