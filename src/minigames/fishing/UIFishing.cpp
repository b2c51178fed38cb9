/*
 * Writes the fishing screen's labels. Init takes the budget and the map size from the data holder,
 * while the cast count is read from UserModel whenever UserInfoChanged fires between Awake and
 * OnDestroy. A label that is not wired is skipped. OnBtnPullPhase1 hands over to the current game,
 * if there is one.
 */
#include "minigames/fishing/UIFishing.h"

#include "core/foundation/EventDispatcher.h"
#include "core/player/UserModel.h"

using Dravik::Tessel::UserModel;
#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/fishing/FishingDataServer.h"
#include "minigames/fishing/FishingGameLink.h"
#include "minigames/fishing/FishingTexts.h"
#include "minigames/fishing/UIPopupConfirmFishing.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"

void UIFishing::Awake() {
    engine::Wiring(*this)
        .Need("txtNumberFishing", txtNumberFishing)
        .Need("txtSizeMap", txtSizeMap)
        .Need("txtLE", txtLE)
        .Need("uiPopupConfirmFishing", uiPopupConfirmFishing)
        .Need("uiToastFishing", uiToastFishing)
        .Need("uiPopupPullFishingRod", uiPopupPullFishingRod);
    EventDispatcher::Instance().RegisterListener(EventID::UserInfoChanged, *this,
                                                 &UIFishing::OnUserInfoChanged);
}

void UIFishing::OnDestroy() {
    // The dispatcher may be gone by teardown; then there is nothing to unregister from.
    if (auto* bus = EventDispatcher::TryInstance())
        bus->RemoveListener(EventID::UserInfoChanged, *this, &UIFishing::OnUserInfoChanged);
}

// The event's value is ignored: the count is read afresh from UserModel.
void UIFishing::OnUserInfoChanged(const std::any&) {
    engine::Log::Info("OnUserInfoChanged");
    if (txtNumberFishing)
        txtNumberFishing->setText(FishingTexts::kCountPrefix +
                                  std::to_string(UserModel::Instance().UserFishingCount()));
}

void UIFishing::Init(const FishingDataServer& dataServer) {
    SetLE(dataServer.LightEnergy);
    SetSizeMap(dataServer.SizeMap);
}

void UIFishing::SetLE(int le) {
    if (!txtLE) return;
    txtLE->setText(std::to_string(le));
    auto& pulse = txtLE->transform();
    // Ending the running pulse and restoring scale 1 keeps quick updates from punching from a
    // half-grown size and leaving the label off scale.
    engine::Tweens::KillTarget(pulse);
    pulse.setLocalScale({1, 1, 1});
    engine::Tweens::PunchScale(pulse, {0.5f, 0.5f, 0}, 0.5f, {10, 1});
}

void UIFishing::SetSizeMap(int sizeMap) {
    if (txtSizeMap) txtSizeMap->setText(FishingTexts::MapSizeText(sizeMap));
}

void UIFishing::OnBtnPullPhase1() {
    if (auto* game = FishingGameLink::Current()) game->PullFishingRod(true);
}
