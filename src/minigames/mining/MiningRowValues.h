#pragma once
// The checkpoint row's mining values, parsed once. A cell that does not parse logs one error
// naming it and keeps a default: counts 0, booms -1 (not unlocked), booleans false, the hook's
// speed-up 0, the stamina per shot and the time limit what the game had before.
#include <cstdint>

#include "gathering/config/SheetConfigData.h"
#include "minigames/mining/MiningLevelData.h"

namespace Dravik::Tessel {

struct MiningRowValues {
    std::int32_t small_stone_count = 0;
    std::int32_t big_stone_count = 0;
    std::int32_t diamond_count = 0;
    std::int32_t chest_count = 0;
    std::int32_t boom_skill = -1;
    bool direction_skill_enable = false;
    float hook_speed_up = 0;
    std::int32_t action_stamina = 1;
    std::int32_t time_countdown = 60;
    bool enable_mining_chest = false;

    // `actionStamina` and `limitTime` are the values kept for cells that do not parse.
    static MiningRowValues Read(const SheetConfigData& row, std::int32_t actionStamina,
                                float limitTime);

    // A copy of `level` with the row's time limit, barrel upgrade and hook speed-up written in:
    // the progression table's own entry is never changed.
    MiningLevelData Apply(MiningLevelData level) const;
};

// Seconds rounded to the nearest whole number, halves to even (44.5 to 44, 45.5 to 46).
std::int32_t RoundSeconds(float seconds);

}  // namespace Dravik::Tessel
