#pragma once
// Children stacked top to bottom (see LinearLayoutGroup).
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    std::string typeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace engine::ui
