#pragma once
// A demo host for trying a tree node out: it fills the node with every wood material when it
// first runs and logs what the node tells it.
#include "engine/scene/Component.h"
#include "farm/filters/IFilterDelegate.h"
#include "farm/filters/TreeFilter.h"

namespace Dravik::Filter {

class SimpleFilterControl : public engine::Component, public IFilterDelegate {
public:
    engine::Ref<TreeFilter> filter;

    void UpdateView(FilterItem& item, const FilterValue& value) override;
    void OnFilterChanged(const std::vector<FilterValue>* list) override;

    std::string typeName() const override { return "SimpleFilterControl"; }

protected:
    void Start() override;
};

}  // namespace Dravik::Filter
