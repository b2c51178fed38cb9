#pragma once
// The access-group waiting panel: the group admitted now, the player's group and a countdown to
// the player's start (+ 120 s); at zero it asks farm-status again, and the reply goes through the
// login's decision once more. A failed request asks again a minute later.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UIMaintain : public engine::Component {
public:
    static constexpr double kRetrySeconds = 60;

    // First variant (the reply names the player's group) and second variant.
    engine::Ref<engine::ui::Text> txtBaoTriCurrentGroup, txtBaoTriNextGroup, txtBaoTriDurationGroup;
    engine::Ref<engine::ui::Text> txtBaoTriCurrentGroup1, txtBaoTriNextGroup1,
        txtBaoTriDurationGroup1;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> box1;
    engine::RoutineHandle corouUpdateTime;

    // Fills and shows the panel from a farm-status reply and starts its countdown.
    void Show(const nlohmann::ordered_json& reply);
    void Hide();

    std::string typeName() const override { return "UIMaintain"; }

    // The labels' texts.
    static std::string CurrentGroupText(const nlohmann::ordered_json& data);
    static std::string PlayerGroupText(const nlohmann::ordered_json& data);
    static std::string DurationText(double remainingSeconds);

protected:
    void Awake() override;

private:
    engine::Routine updateTimeGroup(std::string nextGroup, engine::Ref<engine::ui::Text> label);
    void AskFarmStatus();
    engine::Routine AskAgainLater();
};
