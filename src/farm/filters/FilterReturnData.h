#pragma once
// What a filter widget reports: the ticked values in row order, and whether every row is ticked.
#include <vector>

#include "farm/filters/FilterValue.h"

namespace Dravik::Filter {

struct FilterReturnData {
    bool isAll = false;
    std::vector<FilterValue> data;
};

}  // namespace Dravik::Filter
