#pragma once
// The element of a plant. The lower-case member names are the backend's element words.
#include <array>

#include "core/foundation/EnumMembers.h"

enum class NFT_Type : int {
    Dark = 0,
    Electro = 1,
    Fire = 2,
    Ice = 3,
    Light = 4,
    Parasite = 5,
    Metal = 6,
    Water = 7,
    Wind = 8
};

template <>
struct EnumMembers<NFT_Type> {
    using M = EnumMember<NFT_Type>;
    static constexpr std::array kList = {
        M{NFT_Type::Dark, "Dark"},   M{NFT_Type::Electro, "Electro"},
        M{NFT_Type::Fire, "Fire"},   M{NFT_Type::Ice, "Ice"},
        M{NFT_Type::Light, "Light"}, M{NFT_Type::Parasite, "Parasite"},
        M{NFT_Type::Metal, "Metal"}, M{NFT_Type::Water, "Water"},
        M{NFT_Type::Wind, "Wind"},
    };
};
