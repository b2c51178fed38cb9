/*
 * Hands out copies of one template from a stack and makes a new one when the stack runs dry. Spawn
 * pops the stack or falls back on MakeCopy, and Despawn pushes the copy back. The stack and the
 * inPool flag on the copy's PoolIdentify change together, which keeps a copy from entering the
 * stack twice. DestroyAll clears the template, so a later Spawn returns null.
 */
#include "core/effects/Pool.h"

#include <string>

#include "core/effects/PoolIdentify.h"
#include "engine/base/Log.h"

namespace Module::Vrk::Pattern {

Pool::Pool(engine::GameObject& original, int /*initQuantify*/) : prefab(original) {
    prefabContrainer = &engine::GameObject::Create(original.name() + "_pool");
}

engine::GameObject* Pool::MakeCopy() {
    if (!prefab) {
        engine::Log::Warning("SmartPool: the template of '" +
                             (prefabContrainer ? prefabContrainer->name() : std::string("?")) +
                             "' is gone; nothing to copy");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(*prefab, prefabContrainer.get());
    std::string number = std::to_string(nextId);
    copy.setName(prefab->name() + (nextId < 10 ? "_0" : "_") + number);
    ++nextId;
    auto& identify = copy.AddComponent<PoolIdentify>();
    // This is filled only when a shared_ptr owns the pool, as SmartPool::PoolOf arranges;
    // otherwise SmartPool::Despawn would find no pool and merely deactivate the copy. Being weak,
    // it does not keep the pool alive.
    identify.pool = weak_from_this();
    return &copy;
}

engine::GameObject* Pool::Spawn(engine::Vec3 position, engine::Vec3 rotation) {
    engine::GameObject* copy = nullptr;
    while (!copy) {
        if (inactive.empty()) {
            copy = MakeCopy();
            // Without this return a lost template would keep the loop running forever.
            if (!copy) return nullptr;
            break;
        }
        engine::Ref<engine::GameObject> top = inactive.back();
        inactive.pop_back();
        if (top && !top->isDestroying()) copy = top.get();
    }
    if (auto* identify = copy->GetComponent<PoolIdentify>()) identify->inPool = false;
    // Placed before it is activated, so a waiting copy does not wake at its last position.
    copy->transform().setPosition(position);
    copy->transform().setEulerAngles(rotation);
    copy->SetActive(true);
    return copy;
}

void Pool::Despawn(engine::GameObject& copy) {
    auto* identify = copy.GetComponent<PoolIdentify>();
    if (identify && identify->inPool) return;
    copy.SetActive(false);
    inactive.push_back(copy);
    if (identify) identify->inPool = true;
}

void Pool::DestroyAll() {
    prefab = nullptr;
    inactive.clear();
    if (!prefabContrainer) return;
    // Copies that a caller moved to another parent are not children here and are not destroyed.
    for (engine::GameObject* child : prefabContrainer->children())
        engine::Destroy(child);
    engine::Destroy(prefabContrainer.get());
}

bool Pool::CheckPoolExist() const {
    return prefabContrainer && !prefabContrainer->isDestroying();
}

void Pool::ReturnPool() {
    if (!prefabContrainer) return;
    for (engine::GameObject* child : prefabContrainer->children()) {
        if (child->activeSelf() && !child->isDestroying()) Despawn(*child);
    }
}

}  // namespace Module::Vrk::Pattern
