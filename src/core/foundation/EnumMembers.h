#pragma once
// C++ has no reflection of enumerations: an enumeration that is listed, parsed by name or shown
// by name specialises EnumMembers with its members and their names, in any order:
//
//   template <>
//   struct EnumMembers<NFT_Type> {
//       static constexpr std::array kList = {EnumMember<NFT_Type>{NFT_Type::Dark, "Dark"}, ...};
//   };
#include <concepts>
#include <string_view>
#include <type_traits>

template <class T>
struct EnumMember {
    T value;
    std::string_view name;
};

template <class T>
struct EnumMembers;

template <class T>
concept ListedEnum = std::is_enum_v<T> && requires {
    { EnumMembers<T>::kList.size() } -> std::convertible_to<std::size_t>;
};

// The member's name, or "" for a value that is no member.
template <ListedEnum T>
std::string_view EnumName(T value) {
    for (const auto& member : EnumMembers<T>::kList) {
        if (member.value == value) return member.name;
    }
    return {};
}
