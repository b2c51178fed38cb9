#pragma once
// One page of an asset list ("my-lands", "my-plants", "my-sunflowers"): the records in the order
// they came and the "total" that sizes the pager. Read once from the whole reply, tolerant like
// the records: no list reads as an empty page.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "farm/board/JsonField.h"

template <class Record>
struct AssetPage {
    std::vector<Record> data;
    // "total" as an integer; 1 when the reply has none or one that cannot be read.
    int total = 1;
};

template <class Record>
void from_json(const nlohmann::ordered_json& json, AssetPage<Record>& page) {
    page = AssetPage<Record>{};
    if (const auto& data = JsonField::Member(json, "data"); data.is_array()) {
        for (const auto& element : data)
            page.data.push_back(element.get<Record>());
    }
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    page.total = static_cast<int>(std::clamp(JsonField::Integer(json, "total", 1), kMin, kMax));
}
