#pragma once
// The fishing screen: the cast count, the map-size label and the budget, with the scene's
// popups and toast. The count follows every player change from the moment the screen wakes.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <any>

class FishingDataServer;
class UIPopupConfirmFishing;
class UIPopupPullFishingRod;
class UIToastFishing;

class UIFishing : public engine::Component {
public:
    UIFishing() = default;
    UIFishing(const UIFishing&) = default;

    engine::Ref<engine::ui::Text> txtNumberFishing;
    engine::Ref<engine::ui::Text> txtSizeMap;
    engine::Ref<engine::ui::Text> txtLE;
    engine::Ref<UIPopupConfirmFishing> uiPopupConfirmFishing;
    engine::Ref<UIToastFishing> uiToastFishing;
    engine::Ref<UIPopupPullFishingRod> uiPopupPullFishingRod;

    // The budget (with a pulse) and the map-size label of the holder.
    void Init(const FishingDataServer& dataServer);
    void SetLE(int le);
    void SetSizeMap(int sizeMap);
    // Opens the pull game at once, without a cast or a bite (not bound in the shipped scene).
    void OnBtnPullPhase1();

    std::string typeName() const override { return "UIFishing"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnUserInfoChanged(const std::any& value);
};
