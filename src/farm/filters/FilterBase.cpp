/*
 * Turns a widget's rows into a choice, and passes changes and row dressing on to the host for as
 * long as it exists.
 */
#include "farm/filters/FilterBase.h"

namespace Dravik::Filter {

std::optional<std::set<FilterValue>> FilterBase::Ticked(
    const std::vector<engine::Ref<FilterItem>>& items) {
    std::set<FilterValue> ticked;
    std::size_t rows = 0;
    for (const auto& item : items) {
        if (!item) continue;
        ++rows;
        if (item->IsOn()) ticked.insert(item->type);
    }
    // With three rows, one ticked gives a set of one, while none or all three give nullopt, so
    // callers treat both as no restriction. Null rows are not counted.
    if (ticked.empty() || ticked.size() == rows) return std::nullopt;
    return ticked;
}

FilterReturnData FilterBase::Detail(const std::vector<engine::Ref<FilterItem>>& items) {
    FilterReturnData detail;
    std::size_t rows = 0;
    for (const auto& item : items) {
        if (!item) continue;
        ++rows;
        if (item->IsOn()) detail.data.push_back(item->type);
    }
    // A list without rows reports false, not all.
    detail.isAll = rows > 0 && detail.data.size() == rows;
    return detail;
}

void FilterBase::NotifyChanged() const {
    if (auto* host = Delegate()) host->OnFilterChanged(nullptr);
}

void FilterBase::Dress(FilterItem& item) const {
    if (auto* host = Delegate()) host->UpdateView(item, item.type);
}

}  // namespace Dravik::Filter
