#pragma once
// The four rarity classes; the same numbers are a plant or land id's rarity digits and the digits
// the plant filter sends.
#include <array>

#include "core/foundation/EnumMembers.h"

namespace Dravik::Tessel {

enum class Rarity : int { Common = 0, Uncommon = 1, Rare = 2, Mythic = 3 };

}  // namespace Dravik::Tessel

template <>
struct EnumMembers<Dravik::Tessel::Rarity> {
    using T = Dravik::Tessel::Rarity;
    using M = EnumMember<T>;
    static constexpr std::array kList = {M{T::Common, "Common"}, M{T::Uncommon, "Uncommon"},
                                         M{T::Rare, "Rare"}, M{T::Mythic, "Mythic"}};
};
