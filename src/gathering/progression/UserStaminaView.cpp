/*
 * Shows the player's stamina and, on opening, how it regenerates. The amount follows
 * UserInfoChanged events between OnEnable and OnDisable, while the regeneration texts are written
 * only by Show and keep their values until it runs again.
 */
#include "gathering/progression/UserStaminaView.h"

#include "core/foundation/EventDispatcher.h"
#include "core/foundation/TesselHelper.h"
#include "core/player/UserModel.h"
#include "engine/scene/Wiring.h"

namespace Dravik::Tessel {

void UserStaminaView::Awake() {
    engine::Wiring(*this)
        .Need("txtStamina", txtStamina)
        .Need("gatheringState", gatheringState)
        .Need("txtRegenRate", txtRegenRate)
        .Need("txtFullToRegen", txtFullToRegen);
}

void UserStaminaView::OnEnable() {
    EventDispatcher::Instance().RegisterListener(EventID::UserInfoChanged, *this,
                                                 &UserStaminaView::OnStaminaChanged);
    // Changes made while the view was disabled were not heard, so the text is drawn once now. The
    // handler ignores its argument and reads the player model, which is why an empty value will
    // do.
    OnStaminaChanged({});
}

void UserStaminaView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventID::UserInfoChanged, *this,
                                               &UserStaminaView::OnStaminaChanged);
}

void UserStaminaView::OnStaminaChanged(const std::any&) {
    auto& user = UserModel::Instance();
    if (txtStamina)
        txtStamina->setText(std::to_string(user.UserStamina()) + "/" +
                            std::to_string(user.UserStaminaMax()));
}

void UserStaminaView::Show() {
    if (gatheringState) gatheringState->SetState(1, true);
    auto& stamina = UserModel::Instance().Stamina;
    if (txtRegenRate) txtRegenRate->setText("Regen: " + std::to_string(stamina.regenPerH) + "/H");
    if (!txtFullToRegen) return;
    // While gathering no time is worked out, and the notice takes its place.
    if (stamina.gathering) {
        txtFullToRegen->setText("Stamina cannot regen when gathering");
        return;
    }
    // Zero or fewer minutes reads as full, so the formatter only receives positive values.
    const int minutes = stamina.TotalMinToFull();
    txtFullToRegen->setText(minutes <= 0
                                ? std::string("Full regen in: Full")
                                : "Full regen in: " + Helper::MinutesToStringTime(minutes));
}

void UserStaminaView::Hide() {
    if (gatheringState) gatheringState->SetState(0, true);
}

}  // namespace Dravik::Tessel
