#pragma once
// Base of the filter widgets. The host (`Delegate`) is a component: the widget forgets it once
// it is destroyed. Both widgets read their choice the same way, from their rows.
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "farm/filters/FilterItem.h"
#include "farm/filters/FilterReturnData.h"
#include "farm/filters/IFilterDelegate.h"

namespace Dravik::Filter {

class FilterBase : public engine::Component {
public:
    // The host, or null once it is gone.
    IFilterDelegate* Delegate() const { return delegateOwner_ ? delegate_ : nullptr; }
    template <class Host>
    void SetDelegate(Host* host) {
        delegate_ = host;
        delegateOwner_ = host;
    }
    void ClearDelegate() {
        delegate_ = nullptr;
        delegateOwner_ = nullptr;
    }

    // A row's toggle changed; -1 stands for the all row.
    virtual void OnToggleClick(int index) = 0;
    // The ticked values, or none for no restriction.
    virtual std::optional<std::set<FilterValue>> GetCurrentFilters() const = 0;
    virtual FilterReturnData GetFilterDetail() const = 0;

    std::string typeName() const override { return "FilterBase"; }

protected:
    // None when no row or every row is ticked; else the ticked rows' values.
    static std::optional<std::set<FilterValue>> Ticked(
        const std::vector<engine::Ref<FilterItem>>& items);
    static FilterReturnData Detail(const std::vector<engine::Ref<FilterItem>>& items);
    void NotifyChanged() const;
    void Dress(FilterItem& item) const;

private:
    IFilterDelegate* delegate_ = nullptr;
    engine::Ref<engine::Component> delegateOwner_;
};

}  // namespace Dravik::Filter
