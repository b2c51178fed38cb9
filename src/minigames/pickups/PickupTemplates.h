#pragma once
// The game's pick-up templates (key, wood, fish, treasure chest: assets/pickups/*.svg, each
// with a round collider that takes the tap) and its flight paths, for a scene's spawner.
// Templates are objects under an inactive holder, so they are never drawn and their copies
// start active.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "gathering/input/MouseClickAction.h"
#include "minigames/pickups/ItemsDropSpawner.h"
#include "minigames/pickups/Vec3Path.h"

namespace Dravik::Tessel::PickupTemplates {

// Above the tiles of any map up to a few hundred cells deep.
inline constexpr int kSortingOrder = 100000;
// The collider's radius in the template's own units (its picture is 2 x 2 units).
inline constexpr float kTapRadius = 0.92f;

// A pick-up template: a picture, a round collider and the tap action.
MouseClickAction& MakeTemplate(engine::GameObject& holder, std::string name,
                               std::shared_ptr<const engine::Sprite> sprite);
// Paths that pop a pick-up up and let it land beside where it was made.
std::vector<Vec3Path> FlightPaths();
// Makes the four templates under `holder` (made inactive) and sets them and the flight paths on
// the spawner. Without a sprite cache the templates have no picture but still take taps.
void Install(ItemsDropSpawner& spawner, engine::GameObject& holder, engine::SpriteCache* sprites);

}  // namespace Dravik::Tessel::PickupTemplates
