#pragma once
// The bar of tool slots under the farm board, filled from the "my-tools" reply.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "farm/board/UIItemTool.h"

class UIFarmTools : public engine::Component {
public:
    std::vector<engine::Ref<UIItemTool>> uiItemArr;
    engine::Ref<engine::ui::HorizontalLayoutGroup> layoutGroup;

    void Show();
    void Hide();
    // A reply with a non-zero status or without a "data" list leaves the slots as they are.
    void LoadMyTools(const std::string& reply);
    void RelayoutNextFrame();

    std::string typeName() const override { return "UIFarmTools"; }

protected:
    void Awake() override;
};
