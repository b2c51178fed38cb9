#pragma once
// The host of a filter widget: it dresses each row for its value and is told of every change
// (the widgets pass no list; the host reads the widgets itself).
#include <vector>

#include "farm/filters/FilterValue.h"

namespace Dravik::Filter {

class FilterItem;

class IFilterDelegate {
public:
    virtual ~IFilterDelegate() = default;
    virtual void UpdateView(FilterItem& item, const FilterValue& value) = 0;
    virtual void OnFilterChanged(const std::vector<FilterValue>* list) = 0;
};

}  // namespace Dravik::Filter
