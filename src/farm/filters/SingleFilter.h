#pragma once
// A flat list of toggle rows placed in the scene. Without MultipleChoose the rows share the
// object's toggle group and exclude each other; allowSwitchOff lets the group have none ticked.
// The rows' toggles are bound once, on the first InitData, however often a host fills them.
#include <vector>

#include "engine/ui/ToggleGroup.h"
#include "farm/filters/FilterBase.h"

namespace Dravik::Filter {

class SingleFilter : public FilterBase {
public:
    bool MultipleChoose = false;
    bool allowSwitchOff = false;
    std::vector<engine::Ref<FilterItem>> items;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;

    // Row i takes value i; extra values are ignored, and rows beyond the values keep theirs.
    void InitData(const std::vector<FilterValue>& values);
    void ClearData();

    void OnToggleClick(int index) override;
    std::optional<std::set<FilterValue>> GetCurrentFilters() const override;
    FilterReturnData GetFilterDetail() const override;

    std::string typeName() const override { return "SingleFilter"; }

protected:
    void Awake() override;

private:
    bool bound_ = false;
};

}  // namespace Dravik::Filter
