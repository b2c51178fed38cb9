#pragma once
// The item views of one list, taken from the scene's pools (one per template) under the list's
// content and handed back all of one template at once.
#include <map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PooledViews {
public:
    // A copy of `prefab`, active, moved under `parent` at scale 1 (last in its children).
    engine::GameObject* Take(engine::GameObject& prefab, engine::GameObject& parent);
    // Every view of `prefab` taken so far goes back to its pool.
    void ReturnAll(const engine::GameObject& prefab);
    // The views of `prefab` out now.
    int CountOut(const engine::GameObject& prefab) const;

private:
    std::map<const engine::GameObject*, std::vector<engine::Ref<engine::GameObject>>> out_;
};
