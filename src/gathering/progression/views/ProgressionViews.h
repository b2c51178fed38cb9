#pragma once
// The progression views, built in code: the level badge, the level popup, the gathering info
// popup, the stamina view and the two upgrade popups. Popups are built inactive.
#include <memory>

#include "engine/scene/GameObject.h"

namespace Dravik::Tessel {
class GatheringProgressionConfig;
class GatheringUserInfoPopup;
class InventoryConfig;
class LevelMiniGameView;
class LevelProgressionPopup;
class ProgressionLevelUpPopup;
class UIPopupUpgradeGatheringTools;
class UserStaminaView;
}  // namespace Dravik::Tessel

namespace ProgressionViews {

using Config = std::shared_ptr<const Dravik::Tessel::GatheringProgressionConfig>;

Dravik::Tessel::LevelMiniGameView& BuildLevelBadge(engine::GameObject& parent, float x, float y,
                                                   Config config);
Dravik::Tessel::LevelProgressionPopup& BuildLevelProgressionPopup(engine::GameObject& canvas,
                                                                  Config config);
Dravik::Tessel::ProgressionLevelUpPopup& BuildLevelUpPopup(
    engine::GameObject& canvas, Config config,
    std::shared_ptr<Dravik::Tessel::InventoryConfig> items);
Dravik::Tessel::UIPopupUpgradeGatheringTools& BuildUpgradeToolsPopup(engine::GameObject& canvas,
                                                                     Config config);
Dravik::Tessel::GatheringUserInfoPopup& BuildUserInfoPopup(
    engine::GameObject& canvas, Config config,
    Dravik::Tessel::UIPopupUpgradeGatheringTools& upgradePopup);
// A header pill that opens into a card with the regeneration texts.
Dravik::Tessel::UserStaminaView& BuildStaminaView(engine::GameObject& parent, float x, float y);

}  // namespace ProgressionViews
