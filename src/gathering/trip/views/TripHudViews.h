#pragma once
// The trip's own views over the route map, built in code: the header (balances, stamina and the
// controls for the travel bag, the inventory and the player's info), the skip button the game
// scenes share, and the reward popup. Popups are built inactive.
#include "engine/scene/GameObject.h"

namespace engine {
class ParticleEmitter;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace vask::vs2 {
class VisualState;
}
namespace Dravik::Tessel {
class UIRewardPopup;
class UserStaminaView;
}  // namespace Dravik::Tessel

namespace TripHudViews {

// The header covers the top of the screen down to here (reference units): a game scene's own
// views lie below it.
inline constexpr float kHeaderTop = 30;
inline constexpr float kHeaderHeight = 330;
inline constexpr float kHeaderBottom = kHeaderTop + kHeaderHeight;

struct TripHeader {
    engine::ui::Text* txtLE = nullptr;
    engine::ui::Text* txtWood = nullptr;
    engine::ui::Text* txtGold = nullptr;
    engine::ui::Text* txtFish = nullptr;
    engine::ui::Text* txtStamina = nullptr;
    Dravik::Tessel::UserStaminaView* stamina = nullptr;
    engine::ui::Button* bag = nullptr;
    engine::ui::Button* inventory = nullptr;
    engine::ui::Button* userInfo = nullptr;
    // The bag control: where pick-ups fly to.
    engine::GameObject* bagObject = nullptr;
};

struct SkipButton {
    vask::vs2::VisualState* state = nullptr;
    engine::ui::Text* amount = nullptr;
    engine::ui::Button* button = nullptr;
};

TripHeader BuildTripHeader(engine::GameObject& canvas);
// States 0 (the fee shown), 1 (free) and 2 (time out).
SkipButton BuildSkipButton(engine::GameObject& canvas);
Dravik::Tessel::UIRewardPopup& BuildRewardPopup(engine::GameObject& canvas);

}  // namespace TripHudViews
