#pragma once
// The checkpoint row's chopping values, parsed once. A cell that does not parse logs one error
// naming it and keeps a default: counts 0, the stamina per hit what the game had before, the big
// stumps closed. Healths are at least 1 (a health of 0 would leave a tree or stump that no hit
// can take), with an error line for a cell that says less.
#include <cstdint>

#include "gathering/config/SheetConfigData.h"

namespace Dravik::Tessel {

struct ChoppingRowValues {
    static constexpr std::int32_t kDefaultHealth = 5;

    std::int32_t tree_count = 0;
    std::int32_t big_tree_count = 0;
    std::int32_t action_stamina = 1;
    bool enable_chopping_big_tree = false;
    std::int32_t treeHealth = kDefaultHealth;     // chopping_normal_tree, every tree
    std::int32_t rootHealth = kDefaultHealth;     // chopping_normal_root, normal stumps
    std::int32_t bigRootHealth = kDefaultHealth;  // chopping_big_tree, big stumps

    // `actionStamina` is kept for a cell that does not parse.
    static ChoppingRowValues Read(const SheetConfigData& row, std::int32_t actionStamina);
};

}  // namespace Dravik::Tessel
