/*
 * Puts the trip's header, skip button and popups on one canvas and connects them to the trip
 * controller. BuildTripUi creates the views and returns plain pointers to them, so a TripUi owns
 * nothing and is usable only while those objects live. Wire then copies the pointers into the
 * controller's fields and binds the header controls and the skip button, so it needs a TripUi that
 * BuildTripUi has filled.
 */
#include "gathering/trip/views/TripUi.h"

#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "gathering/inventory/InventoryConfig.h"
#include "gathering/inventory/TravelBagManager.h"
#include "gathering/inventory/views/InventoryViews.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/progression/GatheringUserInfoPopup.h"
#include "gathering/progression/LevelProgressionPopup.h"
#include "gathering/progression/ProgressionLevelUpPopup.h"
#include "gathering/progression/UIPopupUpgradeGatheringTools.h"
#include "gathering/progression/UserStaminaView.h"
#include "gathering/progression/views/ProgressionViews.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIRewardPopup.h"

namespace Dravik::Tessel {

TripUi BuildTripUi(engine::GameObject& canvas) {
    const auto config = GatheringProgressionConfig::Default();
    const auto items = InventoryConfig::Default();
    TripUi ui;
    ui.header = TripHudViews::BuildTripHeader(canvas);
    ui.skip = TripHudViews::BuildSkipButton(canvas);
    ui.bag = &InventoryViews::BuildTravelBagPopup(canvas, items);
    ui.inventory = &InventoryViews::BuildInventoryPopup(canvas, items);
    // Built ahead of the info popup because that builder takes it by reference. It is not kept in
    // TripUi, since it is reached through the info popup.
    auto& upgrade = ProgressionViews::BuildUpgradeToolsPopup(canvas, config);
    ui.userInfo = &ProgressionViews::BuildUserInfoPopup(canvas, config, upgrade);
    // Over the info popup: it opens from it.
    upgrade.gameObject().SetAsLastSibling();
    ui.levels = &ProgressionViews::BuildLevelProgressionPopup(canvas, config);
    ui.levelUp = &ProgressionViews::BuildLevelUpPopup(canvas, config, items);
    ui.reward = &TripHudViews::BuildRewardPopup(canvas);
    return ui;
}

// Follows the bag object, the buttons and the popups without null checks, so a default-made TripUi
// cannot be wired. Each call adds listeners, so it is meant to run once for a TripUi.
void TripUi::Wire(GatheringManager& controller) const {
    controller.txtLE = header.txtLE;
    controller.txtWood = header.txtWood;
    controller.txtGold = header.txtGold;
    controller.txtFish = header.txtFish;
    controller.txtStamina = header.txtStamina;
    controller.staminaView = header.stamina;
    controller.travelBagPos = &header.bagObject->transform();
    controller.skipGameBtn = skip.state;
    controller.txtSkipAmount = skip.amount;
    controller.rewardPopup = reward;
    controller.LevelProgressionPopup = levels;
    controller.progressionLevelUpPopup = levelUp;
    controller.travelBag = bag;
    controller.inventory = inventory;
    controller.userInfoPopup = userInfo;

    // The popup is passed as the listener's target and handed back to the lambda, which therefore
    // captures nothing.
    header.bag->onClick.AddListener(*bag, [](TravelBagManager& popup) { popup.Show(); });
    header.inventory->onClick.AddListener(*inventory,
                                          [](InventoryManager& popup) { popup.Show(); });
    header.userInfo->onClick.AddListener(*userInfo,
                                         [](GatheringUserInfoPopup& popup) { popup.Show(); });
    // Unlike the header controls, this one acts on the controller itself and opens no popup.
    skip.button->onClick.AddListener(controller, &GatheringManager::SkipThisMap);
}

}  // namespace Dravik::Tessel
