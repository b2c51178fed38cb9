#pragma once
// One row of a filter: its caption, its picture, its toggle and the value it stands for.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "farm/filters/FilterValue.h"

namespace Dravik::Filter {

class FilterItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtView;
    engine::Ref<engine::ui::Image> imgView;
    engine::Ref<engine::ui::Toggle> toggle;
    FilterValue type;

    void SetData(const FilterValue& value) { type = value; }
    bool IsOn() const { return toggle && toggle->isOn(); }

    std::string typeName() const override { return "FilterItem"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Filter
