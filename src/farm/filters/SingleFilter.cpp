/*
 * Gives values to rows that already exist, binds their toggles and reports each toggle change to
 * the host, which then reads the choice back from the rows.
 */
#include "farm/filters/SingleFilter.h"

#include "engine/base/Log.h"

namespace Dravik::Filter {

void SingleFilter::Awake() {
    // A group wired beforehand is kept.
    if (!toggleGroup) toggleGroup = gameObject().GetComponent<engine::ui::ToggleGroup>();
}

void SingleFilter::InitData(const std::vector<FilterValue>& values) {
    if (values.size() < items.size()) engine::Log::Warning("SingleFilter: fewer values than rows");
    for (std::size_t i = 0; i < items.size() && i < values.size(); ++i) {
        FilterItem* item = items[i].get();
        if (!item || !item->toggle) continue;
        item->SetData(values[i]);
        // A second fill only replaces values and dresses the rows again; binding again would
        // report each change twice.
        if (!bound_) {
            item->toggle->setGroup(MultipleChoose ? nullptr : toggleGroup.get());
            const int index = static_cast<int>(i);
            item->toggle->onValueChanged.AddListener(
                *this, [index](SingleFilter& self, bool) { self.OnToggleClick(index); });
        }
        Dress(*item);
    }
    bound_ = true;
    if (toggleGroup) toggleGroup->setAllowSwitchOff(allowSwitchOff);
}

void SingleFilter::ClearData() {
    // A group that demands a ticked row would not let its last one go, so the rule is lifted while
    // the rows are cleared and then restored.
    if (toggleGroup) toggleGroup->setAllowSwitchOff(true);
    for (const auto& item : items) {
        if (item && item->toggle) item->toggle->setIsOn(false);
    }
    if (toggleGroup) toggleGroup->setAllowSwitchOff(allowSwitchOff);
}

void SingleFilter::OnToggleClick(int) {
    NotifyChanged();
}

std::optional<std::set<FilterValue>> SingleFilter::GetCurrentFilters() const {
    return Ticked(items);
}

FilterReturnData SingleFilter::GetFilterDetail() const {
    return Detail(items);
}

}  // namespace Dravik::Filter
