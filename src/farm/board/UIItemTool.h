#pragma once
// One slot of the tool bar: how many uses of its tool the player owns, an apply button that
// posts ApplyTool with the tool's "my-tools" record, and an add button for the shop. It slides in
// while a farm is selected.
#include <any>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIFarmTools;

class UIItemTool : public engine::Component {
public:
    using Json = nlohmann::ordered_json;
    static constexpr float kDuration = 0.25f;
    static constexpr float kHiddenY = -150;

    engine::Ref<engine::ui::RectTransform> rectBox;
    engine::Ref<engine::ui::CanvasGroup> cbGroupBox;
    float timeDelay = 0;
    int toolId = 0;
    engine::Ref<engine::ui::Text> txtNum;
    engine::Ref<engine::GameObject> btnAdd;
    engine::Ref<engine::ui::Button> btnApply;
    Json data;  // null: the player owns none of this tool
    bool isShow = false;

    void Init(const Json& record, UIFarmTools* bar);
    void ShowAnimation();
    void HideAnimation();
    void SelectFarm(const std::any& payload);
    void OnBtnAdd();
    void OnBtnApply();

    std::string typeName() const override { return "UIItemTool"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
