/*
 * Lists a scene's roots as non-owning pointers, and defines the destructor where GameObject is a
 * complete type.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& root : roots_)
        out.push_back(root.get());
    return out;
}

}  // namespace engine
