/*
 * Maps JSON objects to rows and back through one table of key and member pairs, so reading and
 * writing share the same names. Reading blanks the row, copies the cells it finds as text and then
 * derives the types from the checkpoint cell. Code that changes that cell by hand must call
 * DeriveTypes again, or ColumnTypes answers from the old text.
 */
#include "gathering/config/SheetConfigData.h"

#include <nlohmann/json.hpp>

#include "gathering/config/ConfigCells.h"

namespace Dravik::Tessel {

namespace {

using Row = SheetConfigData;

// Strings are taken without their JSON quotes, whereas dump would keep them. The number 12 becomes
// "12", and true becomes "True", which the boolean cell reader accepts in any letter case.
template <class Json>
std::string CellText(const Json& value) {
    if (value.is_string()) return value.template get<std::string>();
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.template get<bool>() ? "True" : "False";
    return value.dump();
}

template <class Json>
void Read(const Json& json, SheetConfigData& row) {
    // Clears cells left from earlier use of the row, since absent keys are skipped below.
    row = SheetConfigData{};
    if (json.is_object()) {
        for (const auto& cell : SheetConfigData::Cells()) {
            auto it = json.find(cell.key);
            if (it != json.end()) row.*cell.member = CellText(*it);
        }
    }
    row.DeriveTypes();
}

}  // namespace

// A text field left out of this table is neither read nor written. The array size must match the
// entries: a size too large leaves trailing entries with a null member pointer, which the loops
// over the table would dereference.
const std::array<SheetConfigData::Cell, 45>& SheetConfigData::Cells() {
    static const std::array<Cell, 45> cells = {{
        {"checkpoint", &Row::checkpoint},
        {"start_stamina", &Row::start_stamina},
        {"skip_stamina", &Row::skip_stamina},
        {"map_type", &Row::map_type},
        {"time_countdown", &Row::time_countdown},
        {"tree_count", &Row::tree_count},
        {"bush_count", &Row::bush_count},
        {"big_tree_count", &Row::big_tree_count},
        {"rock", &Row::rock},
        {"gold", &Row::gold},
        {"metal_barrel", &Row::metal_barrel},
        {"chopping_normal_tree", &Row::chopping_normal_tree},
        {"chopping_normal_root", &Row::chopping_normal_root},
        {"chopping_big_tree", &Row::chopping_big_tree},
        {"enable_chopping_big_tree", &Row::enable_chopping_big_tree},
        {"big_tree_reward", &Row::big_tree_reward},
        {"small_stone_count", &Row::small_stone_count},
        {"big_stone_count", &Row::big_stone_count},
        {"diamond_count", &Row::diamond_count},
        {"chest_count", &Row::chest_count},
        {"boom_skill", &Row::boom_skill},
        {"direction_skill_enable", &Row::direction_skill_enable},
        {"hook_speed_up", &Row::hook_speed_up},
        {"chest_reward", &Row::chest_reward},
        {"enable_mining_chest", &Row::enable_mining_chest},
        {"fishing_count", &Row::fishing_count},
        {"fish_progress_down", &Row::fish_progress_down},
        {"fish_progress_up", &Row::fish_progress_up},
        {"fish_force", &Row::fish_force},
        {"fish_boxgreen", &Row::fish_boxgreen},
        {"fish_gravity", &Row::fish_gravity},
        {"fish_mass", &Row::fish_mass},
        {"fish_reward", &Row::fish_reward},
        {"treasurechest_number", &Row::treasurechest_number},
        {"treasurechest_reward", &Row::treasurechest_reward},
        {"mystery_reward", &Row::mystery_reward},
        {"mystery_description", &Row::mystery_description},
        {"mystery_title", &Row::mystery_title},
        {"action_stamina", &Row::action_stamina},
        {"key_index", &Row::key_index},
        {"init_stamina", &Row::init_stamina},
        {"max_stamina", &Row::max_stamina},
        {"level_up_title", &Row::level_up_title},
        {"level_up_description", &Row::level_up_description},
        {"level_up", &Row::level_up},
    }};
    return cells;
}

void SheetConfigData::DeriveTypes() {
    gameType = MiniGameType::Chopping;
    isMultipleGame = false;
    types.clear();
    // The whole text is tried first, so a single name with blanks around it, such as " Mining ",
    // is not split into several columns.
    if (auto one = ParseMiniGameType(checkpoint)) {
        gameType = *one;
        return;
    }
    auto pieces = ConfigCells::Split(checkpoint, ' ');
    if (pieces.size() > 1) {
        isMultipleGame = true;
        // An unknown name still takes a place, as Boss, so later columns do not shift: "Mining Foo
        // Fishing" gives Mining, Boss, Fishing.
        for (const auto& piece : pieces)
            types.push_back(ParseMiniGameType(piece).value_or(MiniGameType::Boss));
    } else {
        // One unknown word, or an empty checkpoint, makes a one-type Boss row.
        gameType = MiniGameType::Boss;
    }
}

std::vector<MiniGameType> SheetConfigData::ColumnTypes() const {
    if (isMultipleGame) return types;
    return {gameType};
}

// Writes each cell as a string, even one read from a number, and leaves the derived fields out
// because reading rebuilds them.
void to_json(nlohmann::ordered_json& json, const SheetConfigData& row) {
    json = nlohmann::ordered_json::object();
    for (const auto& cell : SheetConfigData::Cells())
        json[std::string(cell.key)] = row.*cell.member;
}

void from_json(const nlohmann::ordered_json& json, SheetConfigData& row) {
    Read(json, row);
}

void from_json(const nlohmann::json& json, SheetConfigData& row) {
    Read(json, row);
}

}  // namespace Dravik::Tessel
