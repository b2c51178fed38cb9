/*
 * Turns the row's cells into typed values and carries three of them over into a level's data, with
 * RoundSeconds bridging the level's float time limit and the row's whole seconds.
 */
#include "minigames/mining/MiningRowValues.h"

#include <cmath>
#include <limits>

#include "gathering/config/ConfigCells.h"

namespace Dravik::Tessel {

MiningRowValues MiningRowValues::Read(const SheetConfigData& row, std::int32_t actionStamina,
                                      float limitTime) {
    MiningRowValues v;
    v.small_stone_count = ConfigCells::Int(row.small_stone_count, "small_stone_count");
    v.big_stone_count = ConfigCells::Int(row.big_stone_count, "big_stone_count");
    v.diamond_count = ConfigCells::Int(row.diamond_count, "diamond_count");
    v.chest_count = ConfigCells::Int(row.chest_count, "chest_count");
    v.boom_skill = ConfigCells::Int(row.boom_skill, "boom_skill", -1);
    v.direction_skill_enable =
        ConfigCells::Bool(row.direction_skill_enable, "direction_skill_enable");
    v.hook_speed_up = ConfigCells::Float(row.hook_speed_up, "hook_speed_up");
    v.action_stamina = ConfigCells::Int(row.action_stamina, "action_stamina", actionStamina);
    v.time_countdown =
        ConfigCells::Int(row.time_countdown, "time_countdown", RoundSeconds(limitTime));
    v.enable_mining_chest = ConfigCells::Bool(row.enable_mining_chest, "enable_mining_chest");
    return v;
}

MiningLevelData MiningRowValues::Apply(MiningLevelData level) const {
    level.LimitTime = static_cast<float>(time_countdown);
    // The chest cell is what unlocks metal barrels: MiningMiniGame::Hit tests this flag.
    level.metalBarrel = enable_mining_chest;
    level.hookStengthIncreasePercent = hook_speed_up;
    return level;
}

// Accepts any float. Infinities and NaN give 0, and finite values beyond the 32-bit range stop at
// its ends, so 3e9 gives 2147483647.
std::int32_t RoundSeconds(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(seconds));  // ties to even
    // Checked before the cast, because converting an out-of-range double to an integer is
    // undefined.
    if (rounded >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace Dravik::Tessel
