#pragma once
// The scene builders of the game, by scene name.
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace tessel {

void RegisterScenes(engine::SceneManager& scenes, engine::Renderer& renderer);

}  // namespace tessel
