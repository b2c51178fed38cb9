#pragma once
// The farm screens' effect templates, built in code from our own art in assets/vfx/, and the
// spawner that uses them.
//
// Effects live in canvas units: the spawner goes under the UI's root canvas, and the effects
// it puts under farm cards share the cards' scale. Their sprites and particles are drawn by
// the world over the UI, through a camera whose world is the screen (made here when the scene
// has no camera yet).
#include "core/effects/VFXSpawner.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"

namespace vfx_templates {

// Sprite pixels per world unit: a visual at this scale shows its sprite at its own size.
inline constexpr float kNative = 100;

// The templates' names (pool holders are named "<name>_pool", copies "<name>_00" ...).
inline constexpr const char* kTap = "vfxTap";
inline constexpr const char* kLeStart = "vfxLeStart";
inline constexpr const char* kLeFly = "vfxLeFly";
inline constexpr const char* kLeReceive = "vfxLeReceive";
inline constexpr const char* kChaseWater = "vfxChaseWater";
inline constexpr const char* kWater = "vfxWater";
inline constexpr const char* kWaterWT = "vfxWaterWT";

// Seconds from show to hide.
inline constexpr float kTapSeconds = 0.5f;
inline constexpr float kLeStartSeconds = 0.8f;
inline constexpr float kLeFlySeconds = 1.0f;
inline constexpr float kLeReceiveSeconds = 0.6f;
inline constexpr float kChaseSeconds = 1.2f;
inline constexpr float kWaterSeconds = 1.5f;

// Makes the spawner object "VFXSpawner" under `parent` (the UI's root canvas; a scene root when
// null) with its inactive templates, wakes it (which preloads the LE effects) and returns it.
VFXSpawner& BuildVfxSpawner(engine::GameObject* parent, engine::SpriteCache& sprites);
// The same with the UI's sprite cache; without one the effects draw plain shapes.
VFXSpawner& BuildVfxSpawner(engine::GameObject* parent = nullptr);

// Lets the world draw the effects: a main camera whose world is the screen when the scene has
// no camera, and the UI's renderer when the world has none yet.
void PrepareWorldForEffects();

}  // namespace vfx_templates
