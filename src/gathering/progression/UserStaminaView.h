#pragma once
// The stamina view of the trip: stamina against its maximum (kept current while enabled), and,
// when opened, the regeneration rate and the time to full stamina.
#include <any>
#include <string>

#include "core/visual_state/VisualState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Dravik::Tessel {

class UserStaminaView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtStamina;
    // 0 closed, 1 open.
    engine::Ref<vask::vs2::VisualState> gatheringState;
    engine::Ref<engine::ui::Text> txtRegenRate;
    engine::Ref<engine::ui::Text> txtFullToRegen;

    void Show();
    void Hide();
    void OnStaminaChanged(const std::any& value);

    std::string typeName() const override { return "UserStaminaView"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dravik::Tessel
