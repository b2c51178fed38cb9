#pragma once
// One enumeration value of a filter row, boxed so that any listed enumeration fits: the kind,
// the number and the member's name. Values of different enumerations never compare equal.
#include <algorithm>
#include <compare>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/foundation/EnumMembers.h"

namespace Dravik::Filter {

struct FilterValue {
    std::type_index kind = typeid(void);
    int number = 0;
    std::string_view name;

    template <ListedEnum E>
    static FilterValue Of(E value) {
        return {typeid(E), static_cast<int>(value), EnumName(value)};
    }
    template <ListedEnum E>
    bool Is() const {
        return kind == typeid(E);
    }
    template <ListedEnum E>
    E As() const {
        return static_cast<E>(number);
    }

    bool operator==(const FilterValue& other) const {
        return kind == other.kind && number == other.number;
    }
    std::strong_ordering operator<=>(const FilterValue& other) const {
        if (kind != other.kind)
            return kind < other.kind ? std::strong_ordering::less : std::strong_ordering::greater;
        return number <=> other.number;
    }
};

// Every member of the enumeration, in value order.
template <ListedEnum E>
std::vector<FilterValue> AllValues() {
    std::vector<FilterValue> values;
    for (const auto& member : EnumMembers<E>::kList)
        values.push_back(FilterValue::Of(member.value));
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace Dravik::Filter
