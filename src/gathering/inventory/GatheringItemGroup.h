#pragma once
// The group an item kind belongs to, shown by the travel bag's detail pane.
#include <array>

#include "core/foundation/EnumMembers.h"

namespace Dravik::Tessel {

enum class GatheringItemGroup : int { Wood = 0, Stone = 1, Fish = 2 };

}  // namespace Dravik::Tessel

template <>
struct EnumMembers<Dravik::Tessel::GatheringItemGroup> {
    using T = Dravik::Tessel::GatheringItemGroup;
    using M = EnumMember<T>;
    static constexpr std::array kList = {M{T::Wood, "Wood"}, M{T::Stone, "Stone"},
                                         M{T::Fish, "Fish"}};
};
