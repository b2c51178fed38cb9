#pragma once
// The scene's one spawner of tappable pick-ups (wood, key, fish, treasure chest): a copy of a
// template grows from nothing to its size while it flies along one of the scene's paths, then
// waits where the path ends. A tap (a press on its collider) goes to the caller's handler; the
// handler destroys the pick-up, the spawner never does.
#include <functional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gathering/input/MouseClickAction.h"
#include "minigames/pickups/Vec3Path.h"

namespace Dravik::Tessel {

class ItemsDropSpawner : public engine::Component {
public:
    using TapCallback = std::function<void(engine::GameObject&)>;

    static constexpr float kFlightSeconds = 0.5f;  // game time, growth and flight alike
    static constexpr engine::Vec3 kGrownScale{0.3f, 0.3f, 0};
    static constexpr int kSamplesPerSegment = 10;  // points of the curve per path segment

    ItemsDropSpawner() = default;
    ItemsDropSpawner(const ItemsDropSpawner&) = default;

    // Set when the spawner's object wakes; reads null once it is gone.
    inline static engine::Ref<ItemsDropSpawner> Instance;

    // Flight paths in the parent's local space. With none a pick-up grows where it is made.
    std::vector<Vec3Path> paths;
    engine::Ref<MouseClickAction> keyPrefab;
    engine::Ref<MouseClickAction> fishPrefab;
    engine::Ref<MouseClickAction> chestPrefab;
    engine::Ref<MouseClickAction> woodPrefab;

    // What a tapped fish does: the fishing game sets it to its ClaimFish when it wakes (bound to
    // its own lifetime). Unset, a tap on a fish logs an error and the fish stays.
    TapCallback claimFish;
    // The path draws come from it; null: the shared generator.
    engine::Random* random = nullptr;

    // Each makes a pick-up under `parent` whose tap calls `onTap` with its object; null (with
    // an error line) when the template is missing.
    engine::GameObject* SpawnWood(engine::Transform& parent, TapCallback onTap);
    engine::GameObject* SpawnKey(engine::Transform& parent, TapCallback onTap);
    engine::GameObject* SpawnChest(engine::Transform& parent, TapCallback onTap);
    // A fish whose tap is claimed through `claimFish`.
    void SpawnFish(engine::Transform& parent);
    // The common body: a copy of `prefab` under `parent`, activated, growing and flying at once;
    // `onTap` (when given) is called with the copy's object on each press.
    MouseClickAction* SpawnPrefab(const MouseClickAction* prefab, engine::Transform& parent,
                                  TapCallback onTap);

    void Awake() override;
    void OnDestroy() override;

    std::string typeName() const override { return "ItemsDropSpawner"; }

private:
    engine::GameObject* Spawned(const MouseClickAction* prefab, engine::Transform& parent,
                                TapCallback onTap);
    void ClaimFish(engine::GameObject& fish);
};

}  // namespace Dravik::Tessel
