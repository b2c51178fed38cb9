#pragma once
// A collapsible node of toggle rows made from a template under `contain`, headed by an all row
// (`toggleAll`) that ticks or clears every row and follows them. The node sizes itself to its
// header alone (collapsed) or its header and rows (expanded), one frame after a change, so that
// the rows' layout has run.
#include <vector>

#include "core/visual_state/VisualState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "farm/filters/FilterBase.h"

namespace Dravik::Filter {

class TreeFilter : public FilterBase {
public:
    engine::Ref<engine::ui::VerticalLayoutGroup> layoutGroup;
    engine::Ref<engine::ui::ContentSizeFitter> ContentSizeFitter;
    engine::Ref<vask::vs2::VisualState> expandState;
    bool Expand = true;
    bool MultipleChoose = true;
    bool allowSwitchOff = true;
    engine::Ref<FilterItem> toggleAll;
    std::vector<engine::Ref<FilterItem>> items;
    engine::Ref<FilterItem> prefab;
    engine::Ref<engine::ui::RectTransform> contain;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    bool refreshing = false;

    // Makes one row per value from `prefab`; meant to run once per node.
    void InitData(const std::vector<FilterValue>& values);
    // Binds rows already placed in `items` (they carry no values).
    void InitWithEmptyData();
    void SetExpand(bool expand);

    void OnToggleClick(int index) override;
    std::optional<std::set<FilterValue>> GetCurrentFilters() const override;
    FilterReturnData GetFilterDetail() const override;

    std::string typeName() const override { return "TreeFilter"; }

protected:
    void Awake() override;

private:
    void BindAll();
    void BindRow(FilterItem& item, int index);
    void RefreshToggle(int index);
    void SetEveryRow(bool on);
    bool EveryRowOn() const;
    bool AnyRowOn() const;
    engine::Routine Resize();
};

}  // namespace Dravik::Filter
