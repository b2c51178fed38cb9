#pragma once
// The type of a route node, a checkpoint row, a mini-game scene, a tool's progression list and
// a tool-upgrade request. The member names are texts of the game: the configuration's
// "checkpoint" cells name them, and a node's blueprint is its type's name.
#include <array>
#include <optional>
#include <string_view>

#include "core/foundation/EnumMembers.h"

namespace Dravik::Tessel {

enum class MiniGameType : int {
    Chopping = 0,
    Mining = 1,
    Fishing = 2,
    Mystery = 3,
    TreasureChest = 4,
    Boss = 5
};

// One member from its exact name (case-sensitive) or its decimal value 0 to 5, blanks around it
// ignored; nothing for any other text.
std::optional<MiniGameType> ParseMiniGameType(std::string_view text);

// The member's name ("Chopping" ... "Boss").
std::string_view MiniGameTypeName(MiniGameType type);

}  // namespace Dravik::Tessel

template <>
struct EnumMembers<Dravik::Tessel::MiniGameType> {
    using T = Dravik::Tessel::MiniGameType;
    using M = EnumMember<T>;
    static constexpr std::array kList = {
        M{T::Chopping, "Chopping"},
        M{T::Mining, "Mining"},
        M{T::Fishing, "Fishing"},
        M{T::Mystery, "Mystery"},
        M{T::TreasureChest, "TreasureChest"},
        M{T::Boss, "Boss"},
    };
};
