#pragma once
// The pull game's tuning for every pull of a checkpoint, filled from the checkpoint row when the
// fishing scene starts, and the difficulties of the checkpoint's fish (one taken per pull).
// A cell that does not parse keeps the popup's own default, with one error line.
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "gathering/config/SheetConfigData.h"

struct ConfigFishing {
    static constexpr float kDefaultMass = 0.6f;
    static constexpr float kDefaultGravity = 0.5f;
    static constexpr float kDefaultForce = 8;
    static constexpr float kDefaultProgress = 0.15f;
    static constexpr int kDefaultBoxScreen = 150;
    // Far more fish than a checkpoint can take: a damaged count never fills the memory.
    static constexpr int kMaxFish = 10000;

    static inline float Mass = kDefaultMass;
    static inline float Gravity = kDefaultGravity;
    static inline float Drag = 0;  // nothing sets or reads it
    static inline float Force = kDefaultForce;
    static inline float ProgressUp = kDefaultProgress;
    static inline float ProgressDown = kDefaultProgress;
    static inline int BoxScreen = kDefaultBoxScreen;
    static inline std::vector<int> ListFishDifficult;

    // The difficulties of a `fishing_count` text: groups "count:min-max" joined by "#", each
    // adding `count` whole numbers drawn from min to max - 1, in text order. A group that does
    // not parse is skipped with an error line; max at or below min gives min.
    static std::vector<int> LoadFishListConfig(std::string_view text, engine::Random& random);

    // The defaults and no fish: a game without a checkpoint row.
    static void Reset();

    // Every field from the row (integers, the real ones divided by 100) and the difficulty list.
    static void Load(const Dravik::Tessel::SheetConfigData& row, engine::Random& random);
};
