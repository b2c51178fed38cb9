/*
 * Gives each item kind a fixed number and pairs it with its name in a compile-time table. Enum and
 * table are separate lists, so a new kind has to be entered in both.
 */
#pragma once
// Kinds of items in the gathering inventory and travel bag; written to JSON as their numbers.
#include <array>
#include <cstdint>

#include "core/foundation/EnumMembers.h"

// InventoryItem writes and reads these numbers, so renumbering would change the meaning of JSON
// already written. The fixed underlying type lets a number without an enumerator, such as 31, be
// cast and kept as it is.
enum class GatheringItemInventory : std::int32_t {
    LockSlot = -1,
    None = 0,
    // From here to 30 the numbers run in tens: three materials in three grades each, then one
    // treasure that closes the group at 10, 20 or 30.
    CommonRoot = 1,
    UncommonRoot = 2,
    RareRoot = 3,
    CommonBark = 4,
    UncommonBark = 5,
    RareBark = 6,
    CommonLog = 7,
    UncommonLog = 8,
    RareLog = 9,
    HiddenTreasure = 10,
    CommonRock = 11,
    UncommonRock = 12,
    RareRock = 13,
    CommonMineral = 14,
    UncommonMineral = 15,
    RareMineral = 16,
    CommonGem = 17,
    UncommonGem = 18,
    RareGem = 19,
    BurriedTreasure = 20,
    SmallCarp = 21,
    MediumCarp = 22,
    LargeCarp = 23,
    SmallShrimp = 24,
    MediumShrimp = 25,
    LargeShrimp = 26,
    SmallSeaweed = 27,
    MediumSeaweed = 28,
    LargeSeaweed = 29,
    SunkenTreasure = 30,
    // Not counted in stacks by UserModel::MaterialAmount, which answers this kind from the LE
    // balance.
    LE = 10000,
};

template <>
struct EnumMembers<GatheringItemInventory> {
    using G = GatheringItemInventory;
    using M = EnumMember<G>;
    // The length is deduced from the rows, so no count needs updating; a kind left out of the
    // table still compiles.
    static constexpr std::array kList = {
        M{G::LockSlot, "LockSlot"},
        M{G::None, "None"},
        M{G::CommonRoot, "CommonRoot"},
        M{G::UncommonRoot, "UncommonRoot"},
        M{G::RareRoot, "RareRoot"},
        M{G::CommonBark, "CommonBark"},
        M{G::UncommonBark, "UncommonBark"},
        M{G::RareBark, "RareBark"},
        M{G::CommonLog, "CommonLog"},
        M{G::UncommonLog, "UncommonLog"},
        M{G::RareLog, "RareLog"},
        M{G::HiddenTreasure, "HiddenTreasure"},
        M{G::CommonRock, "CommonRock"},
        M{G::UncommonRock, "UncommonRock"},
        M{G::RareRock, "RareRock"},
        M{G::CommonMineral, "CommonMineral"},
        M{G::UncommonMineral, "UncommonMineral"},
        M{G::RareMineral, "RareMineral"},
        M{G::CommonGem, "CommonGem"},
        M{G::UncommonGem, "UncommonGem"},
        M{G::RareGem, "RareGem"},
        M{G::BurriedTreasure, "BurriedTreasure"},
        M{G::SmallCarp, "SmallCarp"},
        M{G::MediumCarp, "MediumCarp"},
        M{G::LargeCarp, "LargeCarp"},
        M{G::SmallShrimp, "SmallShrimp"},
        M{G::MediumShrimp, "MediumShrimp"},
        M{G::LargeShrimp, "LargeShrimp"},
        M{G::SmallSeaweed, "SmallSeaweed"},
        M{G::MediumSeaweed, "MediumSeaweed"},
        M{G::LargeSeaweed, "LargeSeaweed"},
        M{G::SunkenTreasure, "SunkenTreasure"},
        M{G::LE, "LE"},
    };
};
