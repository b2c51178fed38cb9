#pragma once
// The fishing scene's own views and templates, built in code. Popups and the tuning panel are
// built inactive; the game root wires them (see each maker).
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"

class FishingRod;
class UIFishing;
class UIModifyFishing;
class UIPopupConfirmFishing;
class UIPopupPullFishingRod;
class UIToastFishing;

namespace FishingViews {

inline constexpr float kTrackHeight = 900;
inline constexpr float kFishHeight = 64;

UIPopupConfirmFishing& BuildConfirmPopup(engine::GameObject& canvas);
// The track with the fish, the box (its image a child of its own size) and the bar, the hold
// button and the physics box.
UIPopupPullFishingRod& BuildPullPopup(engine::GameObject& canvas);
// The count, map-size and budget texts, holding the popups and toast given.
UIFishing& BuildFishingScreen(engine::GameObject& canvas, UIPopupConfirmFishing& confirm,
                              UIToastFishing& toast, UIPopupPullFishingRod& pull);
// The tuning panel (hidden) with its toggle button in the screen's corner.
UIModifyFishing& BuildModifyPanel(engine::GameObject& canvas);
// The panel only when the `dev-tools` setting is on; null otherwise.
UIModifyFishing* BuildModifyPanelForDevTools(engine::GameObject& canvas);
// The rod template, inactive, under `parent`: the rod sprite bobbing by its states "Idle",
// "EatFake" and "EatReal", a tap collider over it, placed by an IsoTransform above its cell.
FishingRod& BuildRodTemplate(engine::GameObject& parent, engine::SpriteCache* sprites);

}  // namespace FishingViews
