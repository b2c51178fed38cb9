#pragma once
// Every member of a listed enumeration, in the order of their numeric values.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/foundation/EnumMembers.h"

template <ListedEnum T>
class EnumUtil {
public:
    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const auto& member : EnumMembers<T>::kList)
            values.push_back(member.value);
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<Underlying>(a) < static_cast<Underlying>(b);
        });
        return values;
    }

    // The same members as plain numbers.
    static std::vector<long long> GetEnumValues() {
        std::vector<long long> numbers;
        for (T value : GetValues())
            numbers.push_back(static_cast<long long>(static_cast<Underlying>(value)));
        return numbers;
    }

private:
    using Underlying = std::underlying_type_t<T>;
};
