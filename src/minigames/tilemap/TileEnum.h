#pragma once
// The 68 tile kinds of the maps, by their stored numbers. A map may hold a number outside the
// table: the enumeration keeps it unchanged (its name is then the number).
//
// Number groups: up to 800 ground, 801 to 899 objects, 900 and above trees.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// clang-format off
#define TESSEL_TILE_KINDS(X)                                                                   \
    X(Grass_1, 1) X(Grass_2, 2) X(Stone_1, 3) X(Stone_2, 4) X(Stone_3, 5) X(Stone_4, 6)        \
    X(Water_1, 7) X(Water_2, 8) X(Water_1_None_Rod, 9) X(Water_2_None_Rod, 10)                  \
    X(Fishing_Rod, 11) X(TreasureChest, 12)                                                    \
    X(Tree_1, 100) X(Tree_2, 101) X(Tree_3, 102) X(BigTree_1, 103) X(Bush, 110)                 \
    X(tile_ground2_dong, 111) X(tile_ground2_ha, 112) X(tile_ground2_thu, 113)                 \
    X(tile_ground_com, 114) X(tile_ground_dong, 115) X(tile_ground_ha, 116)                    \
    X(tile_ground_thu, 117) X(tile_ground_xuan, 118)                                           \
    X(tile_rock2_com, 119) X(tile_rock2_dong, 120) X(tile_rock2_ha_xuan, 121)                  \
    X(tile_rock2_thu, 122) X(tile_rock2_xuan, 123) X(tile_rock3_dong, 124)                     \
    X(tile_rock4_dong, 125) X(tile_rock_com, 126) X(tile_rock_dong, 127)                       \
    X(tile_rock_ha_xuan, 128) X(tile_rock_thu, 129) X(tile_rock_xuan, 130)                     \
    X(tile_wata2_dong, 131) X(tile_wata2_ha, 132) X(tile_wata_com, 133) X(tile_wata_dong, 134) \
    X(tile_wata_ha, 135) X(tile_wata_thu, 136) X(tile_wata_xuan, 137)                          \
    X(Ground_Com, 138) X(tile_ground2_com, 139)                                                \
    X(TILE_LOCK, 800) X(obj_rock2_com, 801) X(obj_rock3_com, 802) X(obj_rock4_com, 803)        \
    X(obj_rock_com, 804) X(obj_none_interact, 805)                                             \
    X(TREE_LOCK, 900) X(obj_tree2_dong, 1000) X(obj_tree2_ha, 1001) X(obj_tree2_thu, 1002)     \
    X(obj_tree2_xuan_ha, 1003) X(obj_tree2_xuan, 1004) X(obj_tree3_dong, 1005)                 \
    X(obj_tree3_thu, 1006) X(obj_tree_dong, 1007) X(obj_tree_ha, 1008) X(obj_tree_thu, 1009)   \
    X(obj_tree_xuan_ha, 1010) X(obj_tree_xuan, 1011) X(obj_root_com, 1012)                     \
    X(obj_root_ice, 1013) X(Tree_Com, 1014)
// clang-format on

enum class TileEnum : std::int32_t {
#define TESSEL_TILE_MEMBER(name, number) name = number,
    TESSEL_TILE_KINDS(TESSEL_TILE_MEMBER)
#undef TESSEL_TILE_MEMBER
};

struct TileKindEntry {
    TileEnum kind;
    std::string_view name;
};

// Every member in declaration order.
std::span<const TileKindEntry> AllTileKinds();
// The member's name, or the decimal number for a value outside the table.
std::string TileEnumName(TileEnum kind);
bool IsTileEnumMember(TileEnum kind);
// The member whose name is exactly `name` (case-sensitive); nothing otherwise.
std::optional<TileEnum> ParseTileEnum(std::string_view name);

constexpr std::int32_t TileNumber(TileEnum kind) {
    return static_cast<std::int32_t>(kind);
}
