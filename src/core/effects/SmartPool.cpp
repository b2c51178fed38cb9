/*
 * Maps a template's instance id to its Pool and routes the static calls there. Spawn and Preload
 * make the pool on demand through PoolOf, while Despawn starts from the object and finds its pool
 * through PoolIdentify. A pool whose holder is gone is replaced on its next use by PoolOf or
 * dropped after a scene load by ForgetLostPools.
 */
#include "core/effects/SmartPool.h"

#include "core/effects/PoolIdentify.h"
#include "engine/core/Engine.h"

namespace Module::Vrk::Pattern {

Pool* SmartPool::Find(const engine::GameObject& prefab) const {
    auto it = pools.find(prefab.instanceId());
    return it == pools.end() ? nullptr : it->second.get();
}

Pool& SmartPool::PoolOf(engine::GameObject& prefab) {
    // Indexing inserts an empty slot for a new template. It is filled before the return, so
    // ForgetLostPools can dereference the entries unchecked.
    auto& slot = pools[prefab.instanceId()];
    // A pool whose holder went with its scene starts again.
    if (!slot || !slot->CheckPoolExist()) slot = std::make_shared<Pool>(prefab, DEFAULT_POOL_SIZE);
    return *slot;
}

void SmartPool::Preload(engine::GameObject& prefab, int quantify) {
    Pool& pool = Instance().PoolOf(prefab);
    // The copies are held until all are spawned: returning each at once would hand the same one
    // out again. Waiting copies are taken first, so with 2 waiting and quantify 3 only one new
    // copy is made.
    std::vector<engine::GameObject*> copies;
    for (int i = 0; i < quantify; ++i) {
        if (auto* copy = pool.Spawn({}, {})) copies.push_back(copy);
    }
    for (auto* copy : copies)
        pool.Despawn(*copy);
}

engine::GameObject* SmartPool::Spawn(engine::GameObject& prefab, engine::Vec3 position,
                                     engine::Vec3 rotation) {
    return Instance().PoolOf(prefab).Spawn(position, rotation);
}

void SmartPool::Despawn(engine::GameObject& object) {
    auto* identify = object.GetComponent<PoolIdentify>();
    std::shared_ptr<Pool> pool = identify ? identify->pool.lock() : nullptr;
    if (pool) {
        pool->Despawn(object);
    } else {
        object.SetActive(false);
    }
}

void SmartPool::DestroyPool(engine::GameObject& prefab) {
    SmartPool& self = Instance();
    auto it = self.pools.find(prefab.instanceId());
    if (it == self.pools.end()) return;
    // Keeps the pool alive past the erase, which may drop its last other owner.
    std::shared_ptr<Pool> pool = it->second;
    self.pools.erase(it);
    pool->DestroyAll();
}

void SmartPool::ReturnPool(engine::GameObject& prefab) {
    if (Pool* pool = Instance().Find(prefab)) pool->ReturnPool();
}

void SmartPool::ReturnPoolAll() {
    // Searching by component also reaches copies moved out of their pool's holder, which
    // Pool::ReturnPool does not see.
    for (PoolIdentify* identify : engine::FindObjectsOfType<PoolIdentify>(true)) {
        if (!identify->inPool) Despawn(identify->gameObject());
    }
}

void SmartPool::ForgetLostPools() {
    std::erase_if(pools, [](const auto& entry) { return !entry.second->CheckPoolExist(); });
    // Sprites and sounds are shared pointers: what nothing uses any more is already freed.
}

void SmartPool::OnEnable() {
    sceneListener_ = engine::Scenes().AddSceneLoadedListener(
        [this](engine::Scene&, engine::LoadSceneMode) { ForgetLostPools(); });
}

void SmartPool::OnDisable() {
    // The listener captures this, so it must not outlast the enabled object.
    engine::Scenes().RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = 0;
}

}  // namespace Module::Vrk::Pattern
