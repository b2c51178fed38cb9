#pragma once
// The scene's pools of effect objects, one per template, so that short-lived effects are
// recycled rather than made and destroyed each time. Every operation works on the scene's
// instance (made on first use, gone with its scene). Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "core/effects/Pool.h"
#include "core/foundation/SingletonMono.h"

namespace Module::Vrk::Pattern {

class SmartPool : public SingletonMono<SmartPool> {
public:
    // The size given to a pool that Spawn makes (a pool does not fill itself with it).
    static constexpr int DEFAULT_POOL_SIZE = 3;

    // Makes the template's pool if needed and leaves `quantify` more copies waiting in it.
    static void Preload(engine::GameObject& prefab, int quantify);
    // A copy of the template at `position` (world) with `rotation` (Euler degrees), active;
    // null when no copy can be made.
    static engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vec3 position,
                                     engine::Vec3 rotation = {});
    // Returns a pooled copy to its pool; any other object is only deactivated.
    static void Despawn(engine::GameObject& object);
    // Destroys the template's copies and holder and forgets its pool.
    static void DestroyPool(engine::GameObject& prefab);
    // Returns every active copy of the template's pool.
    static void ReturnPool(engine::GameObject& prefab);
    // Returns every pooled copy found in the loaded scenes.
    static void ReturnPoolAll();

    // The template's pool, or null.
    Pool* Find(const engine::GameObject& prefab) const;
    int poolCount() const { return static_cast<int>(pools.size()); }

    // By the template's instance id.
    std::map<uint32_t, std::shared_ptr<Pool>> pools;

    std::string typeName() const override { return "SmartPool"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Pool& PoolOf(engine::GameObject& prefab);
    void ForgetLostPools();
    int sceneListener_ = 0;
};

}  // namespace Module::Vrk::Pattern
