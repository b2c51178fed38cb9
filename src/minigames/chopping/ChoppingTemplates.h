#pragma once
// What the chopping scene adds to the shared art: the catalogue's tree templates made ready for
// play (colliders, the stump's press, the hit point, the light-energy pick-up with its flight
// paths, the hit effect, and the hit animation whose event spawns a pick-up; the big trees
// marked), the hammer that swings at each hit, and the hit effect of wood chips.
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Animator.h"
#include "minigames/tilemap/TileObject.h"

namespace Dravik::Tessel::ChoppingTemplates {

inline constexpr const char* kHammerSprite = "chopping/hammer";
inline constexpr const char* kChipSprite = "chopping/wood_chip";
inline constexpr const char* kLightEnergySprite = "vfx/le_orb";
// Above the trees of any map, under the pick-ups.
inline constexpr int kHammerOrder = 90000;
inline constexpr float kHammerSwingSeconds = 0.3f;
// When in the trees' hit animation the pick-up comes out, seconds.
inline constexpr float kSpawnLESeconds = 0.15f;
// The pick-up's grown scale on our orb picture (about half a unit across).
inline constexpr float kLightEnergyScale = 1.2f;

// Completes every tree template of the catalogue; the templates live under `holder` (kept
// inactive), as do the pick-up and effect templates made here.
void EquipTrees(TileObject& catalogue, engine::GameObject& holder, engine::SpriteCache* sprites);

// The hammer under `parent`, hidden, with its "ChopTheTree" swing.
engine::Animator& MakeHammer(engine::GameObject& parent, engine::SpriteCache* sprites);

}  // namespace Dravik::Tessel::ChoppingTemplates
