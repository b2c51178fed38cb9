/*
 * Turns a request for a pick-up into a live, tappable copy of its template. The wood, key and
 * chest calls pass through one wrapper that returns the copy's object, while fish go straight to
 * the common body and get a listener of their own. That body copies and activates the template,
 * attaches the tap, then starts growth and flight together. Awake must have run before others can
 * find the spawner through the shared instance.
 */
#include "minigames/pickups/ItemsDropSpawner.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"

namespace Dravik::Tessel {

void ItemsDropSpawner::Awake() {
    Instance = this;
    engine::Wiring(*this)
        .Need("keyPrefab", keyPrefab)
        .Need("fishPrefab", fishPrefab)
        .Need("chestPrefab", chestPrefab)
        .Need("woodPrefab", woodPrefab);
}

void ItemsDropSpawner::OnDestroy() {
    // Only the registered spawner clears the slot: if a second one woke later and took it over,
    // destroying the first leaves the second reachable.
    if (Instance == this) Instance = nullptr;
}

engine::GameObject* ItemsDropSpawner::SpawnWood(engine::Transform& parent, TapCallback onTap) {
    return Spawned(woodPrefab.get(), parent, std::move(onTap));
}

engine::GameObject* ItemsDropSpawner::SpawnKey(engine::Transform& parent, TapCallback onTap) {
    return Spawned(keyPrefab.get(), parent, std::move(onTap));
}

engine::GameObject* ItemsDropSpawner::SpawnChest(engine::Transform& parent, TapCallback onTap) {
    return Spawned(chestPrefab.get(), parent, std::move(onTap));
}

void ItemsDropSpawner::SpawnFish(engine::Transform& parent) {
    // No handler goes in here, since the fish gets its own listener below; passing one too would
    // make a single press act twice.
    MouseClickAction* fish = SpawnPrefab(fishPrefab.get(), parent, nullptr);
    if (!fish) return;
    // Bound to the fish itself: the listener goes with it.
    fish->onMouseDown.AddListener(engine::WhileAlive(
        fish->gameObject(),
        [spawner = engine::Ref<ItemsDropSpawner>(*this)](engine::GameObject& object) {
            // The spawner is held by reference and checked at the tap, because a fish may outlive
            // it.
            if (spawner) spawner->ClaimFish(object);
        }));
}

void ItemsDropSpawner::ClaimFish(engine::GameObject& fish) {
    // Looked up at the tap and not at the spawn, so a handler set after the fish appeared still
    // gets it.
    if (!claimFish) {
        engine::Log::Error("No fishing game to claim the fish");
        return;
    }
    claimFish(fish);
}

engine::GameObject* ItemsDropSpawner::Spawned(const MouseClickAction* prefab,
                                              engine::Transform& parent, TapCallback onTap) {
    MouseClickAction* copy = SpawnPrefab(prefab, parent, std::move(onTap));
    return copy ? &copy->gameObject() : nullptr;
}

MouseClickAction* ItemsDropSpawner::SpawnPrefab(const MouseClickAction* prefab,
                                                engine::Transform& parent, TapCallback onTap) {
    if (!prefab) {
        engine::Log::Error("ItemsDropSpawner: the pick-up has no template");
        return nullptr;
    }
    engine::GameObject& object = engine::Instantiate(prefab->gameObject(), &parent.gameObject());
    object.SetActive(true);
    auto* copy = object.GetComponent<MouseClickAction>();
    if (!copy) return nullptr;
    if (onTap) {
        copy->onMouseDown.AddListener(engine::WhileAlive(
            object, [onTap = std::move(onTap)](engine::GameObject& self) { onTap(self); }));
    }

    engine::Transform& transform = object.transform();
    // The tween grows from the current scale, so zero must be set first. The copy starts invisible
    // and reaches 0.3 of the template's size in half a second.
    transform.setLocalScale({0, 0, 0});
    engine::Tweens::Scale(transform, kGrownScale, kFlightSeconds);
    if (!paths.empty()) {
        engine::Random& draw = random ? *random : engine::Random::Shared();
        const Vec3Path& chosen = paths[size_t(draw.Range(0, int(paths.size())))];
        // A path without points leaves the copy growing where it was made, as if there were no
        // paths.
        if (!chosen.path.empty()) {
            engine::Tweens::LocalPath(transform, chosen.path, kFlightSeconds,
                                      {.closed = false, .samplesPerSegment = kSamplesPerSegment});
        }
    }
    return copy;
}

}  // namespace Dravik::Tessel
