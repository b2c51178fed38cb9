#pragma once
// One line of the reward popup: the amount of one reward kind, its box scaling in and fading in.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Dravik::Tessel {

class UIRewardItem : public engine::Component {
public:
    static constexpr float kDuration = 0.5f;

    engine::Ref<engine::ui::Text> txtAmount;
    engine::Ref<engine::ui::RectTransform> boxRect;
    engine::Ref<engine::ui::CanvasGroup> canvas;

    // Nothing for an amount of 0 or less; else shows amount + "x", scaling and fading in over
    // 0.5 s of game time.
    void Show(std::int32_t amount);
    void Hide();

    std::string typeName() const override { return "UIRewardItem"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Tessel
