/*
 * Runs a collapsible group of toggle rows under an all row. Setup makes the rows from a template
 * or takes placed ones, binds their toggles and ends in SetExpand, which starts the resize. Each
 * toggle change enters through OnToggleClick; RefreshToggle then brings the all row and the others
 * into line while the refreshing flag blocks re-entry, and finally tells the host once.
 */
#include "farm/filters/TreeFilter.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Dravik::Filter {

void TreeFilter::Awake() {
    if (!toggleGroup) toggleGroup = gameObject().GetComponent<engine::ui::ToggleGroup>();
}

void TreeFilter::BindAll() {
    if (!toggleAll || !toggleAll->toggle) return;
    // The all row reports as -1, which RefreshToggle tells apart from row indices.
    toggleAll->toggle->onValueChanged.AddListener(
        *this, [](TreeFilter& self, bool) { self.OnToggleClick(-1); });
}

void TreeFilter::BindRow(FilterItem& item, int index) {
    if (!item.toggle) return;
    // With multiple choice the rows leave the group, so ticking one does not clear another.
    item.toggle->setGroup(MultipleChoose ? nullptr : toggleGroup.get());
    item.toggle->onValueChanged.AddListener(
        *this, [index](TreeFilter& self, bool) { self.OnToggleClick(index); });
}

void TreeFilter::InitData(const std::vector<FilterValue>& values) {
    engine::Log::Info("types: " + std::to_string(values.size()));
    items.clear();
    BindAll();
    if (!prefab || !contain) {
        engine::Log::Warning("TreeFilter: no row template or parent");
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        engine::GameObject& row = engine::Instantiate(prefab->gameObject(), &contain->gameObject());
        // A copy is switched on explicitly, so the template itself can stay hidden.
        row.SetActive(true);
        auto* item = row.GetComponent<FilterItem>();
        if (!item) continue;
        // The value goes in before dressing, since the host is handed it, and dressing comes
        // before binding.
        item->SetData(values[i]);
        Dress(*item);
        BindRow(*item, static_cast<int>(i));
        items.emplace_back(item);
    }
    if (toggleGroup) toggleGroup->setAllowSwitchOff(allowSwitchOff);
    SetExpand(Expand);
}

void TreeFilter::InitWithEmptyData() {
    BindAll();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        items[i]->gameObject().SetActive(true);
        BindRow(*items[i], static_cast<int>(i));
    }
    if (toggleGroup) toggleGroup->setAllowSwitchOff(allowSwitchOff);
    SetExpand(Expand);
}

void TreeFilter::SetExpand(bool expand) {
    Expand = expand;
    // Applied even when unchanged: a node's first state is only recorded, not yet shown.
    if (expandState) expandState->setState(expand ? 1 : 0);
    // A node hidden in the hierarchy only records its state here; its height is not recomputed
    // until SetExpand runs while it is visible.
    if (gameObject().activeInHierarchy()) StartRoutine(Resize());
}

engine::Routine TreeFilter::Resize() {
    co_await engine::NextFrame();
    if (!contain) co_return;
    auto* self = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!self) co_return;
    const float y = contain->anchoredPosition().y;
    const float content = contain->size().y;
    engine::Log::Info("TreeFilter content y " + std::to_string(y) + ", height " +
                      std::to_string(content));
    // The rows hang below the header: a negative anchored y is the header's height.
    self->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, Expand ? content - y : -y);
    if (layoutGroup) {
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
            *layoutGroup->gameObject().GetComponent<engine::ui::RectTransform>());
    }
    if (ContentSizeFitter) {
        // Switching the fitter off and on prompts it to fit again with the new height.
        ContentSizeFitter->setEnabled(false);
        ContentSizeFitter->setEnabled(true);
    }
}

void TreeFilter::OnToggleClick(int index) {
    // RefreshToggle sets toggles itself, and those changes land back here; without this check they
    // would recurse and notify the host repeatedly.
    if (refreshing) return;
    RefreshToggle(index);
}

void TreeFilter::SetEveryRow(bool on) {
    for (const auto& item : items) {
        if (item && item->toggle) item->toggle->setIsOn(on);
    }
}

bool TreeFilter::EveryRowOn() const {
    // Missing rows count as ticked, so they cannot keep the all row from being ticked.
    return std::all_of(items.begin(), items.end(),
                       [](const engine::Ref<FilterItem>& item) { return !item || item->IsOn(); });
}

bool TreeFilter::AnyRowOn() const {
    return std::any_of(items.begin(), items.end(),
                       [](const engine::Ref<FilterItem>& item) { return item && item->IsOn(); });
}

void TreeFilter::RefreshToggle(int index) {
    engine::Log::Info("RefreshToggle " + std::to_string(index));
    refreshing = true;
    auto* all = toggleAll ? toggleAll->toggle.get() : nullptr;
    if (index < 0) {
        // Every row takes the all row's new state; without an all row they are cleared.
        SetEveryRow(all && all->isOn());
    } else if (static_cast<std::size_t>(index) < items.size() && items[index]) {
        FilterItem& row = *items[index];
        engine::Log::Info("Toggle click " + std::string(row.type.name));
        if (row.IsOn()) {
            // With two of three rows on, ticking the third turns the all row on; ticking the
            // second of three leaves it off.
            if (all) all->setIsOn(EveryRowOn());
        } else if (AnyRowOn() || allowSwitchOff) {
            // One cleared row is enough to untick the all row. The flag keeps that from clearing
            // the remaining rows.
            if (all) all->setIsOn(false);
        } else {
            engine::Log::Info("cannot do this");
            // The last ticked row was cleared where none ticked is not allowed, so it is ticked
            // again.
            if (row.toggle) row.toggle->setIsOn(true);
        }
    }
    // The flag drops before the host is told, so the host reads settled rows and any toggle it
    // changes in reply is handled normally.
    refreshing = false;
    NotifyChanged();
}

std::optional<std::set<FilterValue>> TreeFilter::GetCurrentFilters() const {
    // A ticked all row means no restriction, whatever the rows say.
    if (toggleAll && toggleAll->IsOn()) return std::nullopt;
    return Ticked(items);
}

FilterReturnData TreeFilter::GetFilterDetail() const {
    // The all row is left out: isAll comes from the rows alone.
    return Detail(items);
}

}  // namespace Dravik::Filter
