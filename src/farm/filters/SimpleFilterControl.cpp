/*
 * Fills a tree node with wood materials and acts as its host, captioning each row with its value's
 * name and logging changes.
 */
#include "farm/filters/SimpleFilterControl.h"

#include <string>

#include "engine/base/Log.h"
#include "farm/market/MaterialType.h"

namespace Dravik::Filter {

void SimpleFilterControl::Start() {
    if (!filter) return;
    // The host comes first, because InitData dresses each row through it as the row is made.
    filter->SetDelegate(this);
    filter->InitData(AllValues<Dravik::Tessel::WoodMaterial>());
}

void SimpleFilterControl::UpdateView(FilterItem& item, const FilterValue& value) {
    engine::Log::Info("type: " + std::string(value.name));
    if (item.txtView) item.txtView->setText(std::string(value.name));
}

void SimpleFilterControl::OnFilterChanged(const std::vector<FilterValue>* list) {
    engine::Log::Info("filter changed: " + std::to_string(list ? list->size() : 0));
}

}  // namespace Dravik::Filter
