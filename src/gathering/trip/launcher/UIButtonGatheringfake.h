#pragma once
// The farm board's gathering button: opens the gathering entry screen through the UI root. The
// ratios and the popup are scene settings nothing reads.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class UIPopupInfoMiniGame;

class UIButtonGatheringfake : public engine::Component {
public:
    float ratioFishing = 0;
    float ratioMining = 0;
    float ratioGathering = 0;
    float ratioEventMonster = 0;
    float ratioEventBad = 0;
    engine::Ref<UIPopupInfoMiniGame> uiPopupInfo;

    void OnBtnClick();

    std::string typeName() const override { return "UIButtonGatheringfake"; }
};
