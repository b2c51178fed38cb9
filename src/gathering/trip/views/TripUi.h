#pragma once
// The trip UI of the route-map scene in one piece: the header with its controls, the skip
// button, the reward popup, the level and level-up popups, the bag, the inventory and the
// player's info popup with its upgrade popup. Built onto the scene's canvas, then wired into the
// trip controller and its controls bound to it.
#include "engine/scene/GameObject.h"
#include "gathering/trip/views/TripHudViews.h"

namespace Dravik::Tessel {

class GatheringManager;
class GatheringUserInfoPopup;
class InventoryManager;
class LevelProgressionPopup;
class ProgressionLevelUpPopup;
class TravelBagManager;

struct TripUi {
    TripHudViews::TripHeader header;
    TripHudViews::SkipButton skip;
    UIRewardPopup* reward = nullptr;
    LevelProgressionPopup* levels = nullptr;
    ProgressionLevelUpPopup* levelUp = nullptr;
    TravelBagManager* bag = nullptr;
    InventoryManager* inventory = nullptr;
    GatheringUserInfoPopup* userInfo = nullptr;

    // Sets the controller's trip fields and binds the controls: bag, inventory, info and skip.
    void Wire(GatheringManager& controller) const;
};

TripUi BuildTripUi(engine::GameObject& canvas);

}  // namespace Dravik::Tessel
