#pragma once
// Member of a listed enumeration by its name, ignoring case.
#include <optional>
#include <string_view>

#include "core/foundation/EnumMembers.h"

class EnumHelper {
public:
    // Nothing when the name is no member of T: the caller decides what that means.
    template <ListedEnum T>
    static std::optional<T> ToEnum(std::string_view name) {
        for (const auto& member : EnumMembers<T>::kList) {
            if (EqualsIgnoringCase(member.name, name)) return member.value;
        }
        return std::nullopt;
    }

private:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (Lower(a[i]) != Lower(b[i])) return false;
        }
        return true;
    }
    static char Lower(char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
};
