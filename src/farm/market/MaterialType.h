/*
 * Defines the materials as one enum plus an enum for each category, with compile-time member lists
 * for all four. MaterialType's list is written out by hand; CategoryMembers cuts the category
 * lists out of it by number range, so the text of a name is kept in one place. ToMaterialType
 * converts a category value back to the common enum. All this rests on a material having the same
 * number in both enums.
 */
#pragma once
// Every gathered material in one number space: the thousands digit is the category (0 wood,
// 1 stone, 2 fish), the units digit three kinds of three sizes or rarities. The member names are
// shown with each "_" as a blank, letter for letter ("Smal_Shrimp" included). WoodMaterial,
// StoneMaterial and FishMaterial list one category each, with the same names and numbers: a
// value converts to MaterialType by its number.
#include <array>

#include "core/foundation/EnumMembers.h"

namespace Dravik::Tessel {

// Within a category, the last digit divided by 3 gives the kind and the remainder the size or
// rarity: Rare_mineral is 1005, and 5 gives kind 1 (mineral) and remainder 2 (rare). The numbers
// also appear in the display asset and in the listing JSON, so renumbering changes what such data
// means.
enum class MaterialType : int {
    Common_Root = 0,
    Uncommon_Root = 1,
    Rare_Root = 2,
    Common_Bark = 3,
    Uncommon_Bark = 4,
    Rare_Bark = 5,
    Common_Log = 6,
    Uncommon_Log = 7,
    Rare_Log = 8,
    Common_rock = 1000,
    Uncommon_rock = 1001,
    Rare_rock = 1002,
    Common_mineral = 1003,
    Uncommon_mineral = 1004,
    Rare_mineral = 1005,
    Common_gem = 1006,
    Uncommon_gem = 1007,
    Rare_gem = 1008,
    Small_Carp = 2000,
    Medium_Carp = 2001,
    Large_Carp = 2002,
    Smal_Shrimp = 2003,
    Medium_Shrimp = 2004,
    Large_Shrimp = 2005,
    Small_Seaweed = 2006,
    Medium_Seaweed = 2007,
    Large_Seaweed = 2008,
};

enum class WoodMaterial : int {
    Common_Root = 0,
    Uncommon_Root = 1,
    Rare_Root = 2,
    Common_Bark = 3,
    Uncommon_Bark = 4,
    Rare_Bark = 5,
    Common_Log = 6,
    Uncommon_Log = 7,
    Rare_Log = 8,
};

enum class StoneMaterial : int {
    Common_rock = 1000,
    Uncommon_rock = 1001,
    Rare_rock = 1002,
    Common_mineral = 1003,
    Uncommon_mineral = 1004,
    Rare_mineral = 1005,
    Common_gem = 1006,
    Uncommon_gem = 1007,
    Rare_gem = 1008,
};

enum class FishMaterial : int {
    Small_Carp = 2000,
    Medium_Carp = 2001,
    Large_Carp = 2002,
    Smal_Shrimp = 2003,
    Medium_Shrimp = 2004,
    Large_Shrimp = 2005,
    Small_Seaweed = 2006,
    Medium_Seaweed = 2007,
    Large_Seaweed = 2008,
};

// Casts by number without a check, so it is meant for the three category enums:
// WoodMaterial::Rare_Log is 8 and becomes MaterialType::Rare_Log. Another enum would compile as
// well and could give a value with no member.
template <class Category>
constexpr MaterialType ToMaterialType(Category value) {
    return static_cast<MaterialType>(static_cast<int>(value));
}

}  // namespace Dravik::Tessel

template <>
struct EnumMembers<Dravik::Tessel::MaterialType> {
    using T = Dravik::Tessel::MaterialType;
    using M = EnumMember<T>;
    // A new material needs a line here as well as in the enums. Without it, the display asset's
    // reader rejects the number and the category list lacks the member.
    static constexpr std::array kList = {
        M{T::Common_Root, "Common_Root"},
        M{T::Uncommon_Root, "Uncommon_Root"},
        M{T::Rare_Root, "Rare_Root"},
        M{T::Common_Bark, "Common_Bark"},
        M{T::Uncommon_Bark, "Uncommon_Bark"},
        M{T::Rare_Bark, "Rare_Bark"},
        M{T::Common_Log, "Common_Log"},
        M{T::Uncommon_Log, "Uncommon_Log"},
        M{T::Rare_Log, "Rare_Log"},
        M{T::Common_rock, "Common_rock"},
        M{T::Uncommon_rock, "Uncommon_rock"},
        M{T::Rare_rock, "Rare_rock"},
        M{T::Common_mineral, "Common_mineral"},
        M{T::Uncommon_mineral, "Uncommon_mineral"},
        M{T::Rare_mineral, "Rare_mineral"},
        M{T::Common_gem, "Common_gem"},
        M{T::Uncommon_gem, "Uncommon_gem"},
        M{T::Rare_gem, "Rare_gem"},
        M{T::Small_Carp, "Small_Carp"},
        M{T::Medium_Carp, "Medium_Carp"},
        M{T::Large_Carp, "Large_Carp"},
        M{T::Smal_Shrimp, "Smal_Shrimp"},
        M{T::Medium_Shrimp, "Medium_Shrimp"},
        M{T::Large_Shrimp, "Large_Shrimp"},
        M{T::Small_Seaweed, "Small_Seaweed"},
        M{T::Medium_Seaweed, "Medium_Seaweed"},
        M{T::Large_Seaweed, "Large_Seaweed"},
    };
};

namespace Dravik::Tessel::material_detail {

// The nine members of MaterialType from `base` on, as members of a category enumeration.
template <class Category, int Base>
constexpr auto CategoryMembers() {
    // The size is fixed at nine. If fewer members fell in the range, the entries left over would
    // keep the value 0, which for stone and fish is no member at all.
    std::array<EnumMember<Category>, 9> members{};
    std::size_t count = 0;
    for (const auto& member : EnumMembers<MaterialType>::kList) {
        const int value = static_cast<int>(member.value);
        // With Base 1000 this keeps 1000 to 1008. A material numbered 1009 would be left out
        // without an error, so a larger category needs a new bound and array size here.
        if (value >= Base && value < Base + 9)
            members[count++] = {static_cast<Category>(value), member.name};
    }
    return members;
}

}  // namespace Dravik::Tessel::material_detail

template <>
struct EnumMembers<Dravik::Tessel::WoodMaterial> {
    static constexpr auto kList =
        Dravik::Tessel::material_detail::CategoryMembers<Dravik::Tessel::WoodMaterial, 0>();
};

// Base must be the category's first number; with another one, the cast would produce StoneMaterial
// values that have no member. The entries follow the order of MaterialType's list.
template <>
struct EnumMembers<Dravik::Tessel::StoneMaterial> {
    static constexpr auto kList =
        Dravik::Tessel::material_detail::CategoryMembers<Dravik::Tessel::StoneMaterial, 1000>();
};

template <>
struct EnumMembers<Dravik::Tessel::FishMaterial> {
    static constexpr auto kList =
        Dravik::Tessel::material_detail::CategoryMembers<Dravik::Tessel::FishMaterial, 2000>();
};
