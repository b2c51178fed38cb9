/*
 * Parses one config row into plain numbers, so that the game can use them without checking the
 * text again. Each cell falls back by itself, so one bad cell does not spoil the others.
 */
#include "minigames/chopping/ChoppingRowValues.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "gathering/config/ConfigCells.h"

namespace Dravik::Tessel {
namespace {

// Text that does not parse gives 1 here, not kDefaultHealth, which remains only where no row is
// read. A cell of "0" or "-4" also ends as 1.
std::int32_t Health(std::string_view text, std::string_view cell) {
    const std::int32_t health = ConfigCells::Int(text, cell, 1);
    if (health >= 1) return health;
    engine::Log::Error(std::string(cell) + " is below 1: " + std::to_string(health) +
                       "; 1 is used");
    return 1;
}

}  // namespace

ChoppingRowValues ChoppingRowValues::Read(const SheetConfigData& row, std::int32_t actionStamina) {
    ChoppingRowValues v;
    v.tree_count = ConfigCells::Int(row.tree_count, "tree_count");
    v.big_tree_count = ConfigCells::Int(row.big_tree_count, "big_tree_count");
    v.action_stamina = ConfigCells::Int(row.action_stamina, "action_stamina", actionStamina);
    v.enable_chopping_big_tree =
        ConfigCells::Bool(row.enable_chopping_big_tree, "enable_chopping_big_tree");
    v.treeHealth = Health(row.chopping_normal_tree, "chopping_normal_tree");
    v.rootHealth = Health(row.chopping_normal_root, "chopping_normal_root");
    v.bigRootHealth = Health(row.chopping_big_tree, "chopping_big_tree");
    return v;
}

}  // namespace Dravik::Tessel
