#pragma once
// One checkpoint row of the route configuration (and the initial row "init_route"): 45 text
// cells, each parsed where it is read, plus the row's types derived from `checkpoint`.
// JSON: an object whose keys are the cell names; every value is text. A number or a boolean is
// taken as its text, a missing key or null as "", an embedded object or list as its JSON text.
// Keys that name derived fields are ignored: those come from `checkpoint` alone.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gathering/config/MiniGameType.h"

namespace Dravik::Tessel {

struct SheetConfigData {
    std::string checkpoint;
    std::string start_stamina;
    std::string skip_stamina;
    std::string map_type;
    std::string time_countdown;
    std::string tree_count;
    std::string bush_count;
    std::string big_tree_count;
    std::string rock;
    std::string gold;
    std::string metal_barrel;
    std::string chopping_normal_tree;
    std::string chopping_normal_root;
    std::string chopping_big_tree;
    std::string enable_chopping_big_tree;
    std::string big_tree_reward;
    std::string small_stone_count;
    std::string big_stone_count;
    std::string diamond_count;
    std::string chest_count;
    std::string boom_skill;
    std::string direction_skill_enable;
    std::string hook_speed_up;
    std::string chest_reward;
    std::string enable_mining_chest;
    std::string fishing_count;
    std::string fish_progress_down;
    std::string fish_progress_up;
    std::string fish_force;
    std::string fish_boxgreen;
    std::string fish_gravity;
    std::string fish_mass;
    std::string fish_reward;
    std::string treasurechest_number;
    std::string treasurechest_reward;
    std::string mystery_reward;
    std::string mystery_description;
    std::string mystery_title;
    std::string action_stamina;
    std::string key_index;
    std::string init_stamina;
    std::string max_stamina;
    // Derived: the row's type in a one-type row, Chopping in a several-type row.
    MiniGameType gameType = MiniGameType::Chopping;
    std::string level_up_title;
    std::string level_up_description;
    std::string level_up;
    // Derived: the row names several types, one per column in `types`.
    bool isMultipleGame = false;
    std::vector<MiniGameType> types;

    struct Cell {
        std::string_view key;
        std::string SheetConfigData::*member;
    };
    // The 45 text cells in declaration order.
    static const std::array<Cell, 45>& Cells();

    // Derives gameType, isMultipleGame and types from `checkpoint` (after every read).
    void DeriveTypes();
    // The row's types by column: `types` in a several-type row, else the one gameType.
    std::vector<MiniGameType> ColumnTypes() const;
};

void to_json(nlohmann::ordered_json& json, const SheetConfigData& row);
void from_json(const nlohmann::ordered_json& json, SheetConfigData& row);
void from_json(const nlohmann::json& json, SheetConfigData& row);

}  // namespace Dravik::Tessel
