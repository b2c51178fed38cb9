#pragma once
// The popup of the player's farming totals, read from the cached farming stats (zeros before any
// reply).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIBoxInfoFarmed : public engine::Component {
public:
    static constexpr float kDuration = 0.3f;

    engine::Ref<engine::ui::RectTransform> boxRect;
    engine::Ref<engine::ui::Text> txtQbx, txtQbxTotal, txtSeed, txtSeedTotal;

    void Show();
    void Hide();

    std::string typeName() const override { return "UIBoxInfoFarmed"; }

protected:
    void Awake() override;
};
