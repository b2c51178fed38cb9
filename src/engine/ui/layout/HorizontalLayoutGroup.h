#pragma once
// Children side by side, left to right (see LinearLayoutGroup).
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    std::string typeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace engine::ui
