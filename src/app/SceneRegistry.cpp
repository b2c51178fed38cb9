#include "app/SceneRegistry.h"

#include "engine/scene/GameObject.h"

namespace tessel {

void RegisterScenes(engine::SceneManager& scenes, engine::Renderer& /*renderer*/) {
    // The start scene; the UI root joins it as the app shell is built.
    scenes.Register("Login", [](engine::Scene&) { engine::GameObject::Create("Login"); });
}

}  // namespace tessel
