/*
 * Reads one page of the farm list, clearing the target first so that a reused page keeps no old
 * records, and finds a record by its id.
 */
#include "farm/board/FarmPage.h"

#include <algorithm>
#include <limits>

#include "farm/board/JsonField.h"

void from_json(const nlohmann::ordered_json& json, FarmPage& page) {
    page = FarmPage{};
    if (const auto& data = JsonField::Member(json, "data"); data.is_array()) {
        for (const auto& element : data)
            page.data.push_back(element.get<FarmRecord>());
    }
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // Clamped before the cast: 3000000000 becomes 2147483647 instead of wrapping.
    page.total = static_cast<int>(std::clamp(JsonField::Integer(json, "total", 1), kMin, kMax));
}

int FarmPage::IndexOf(const std::string& farmId) const {
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i].id == farmId) return static_cast<int>(i);
    }
    return -1;
}
