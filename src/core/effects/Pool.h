#pragma once
// The copies of one scene-object template: handed out from a stack of inactive copies, made
// anew when the stack is empty. Every copy lives under the holder "<template>_pool" (until a
// caller puts it elsewhere) and carries a PoolIdentify. Main thread only.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Module::Vrk::Pattern {

class Pool : public std::enable_shared_from_this<Pool> {
public:
    // Makes the holder in the scene that new objects go to; initQuantify is not used.
    Pool(engine::GameObject& prefab, int initQuantify);

    // A copy placed at `position` (world) with `rotation` (Euler degrees) and active: the last
    // returned one, else a new one named "<template>_00", "_01" ... "_10" ... Copies destroyed
    // while they waited are skipped. Null (with a warning) when the template is gone.
    engine::GameObject* Spawn(engine::Vec3 position, engine::Vec3 rotation);
    // Deactivates the copy and keeps it for the next Spawn; a copy already kept is ignored.
    void Despawn(engine::GameObject& copy);
    // Forgets the template and the kept copies; destroys every copy under the holder and the
    // holder (at the end of the frame).
    void DestroyAll();
    // The holder still exists (it goes with its scene).
    bool CheckPoolExist() const;
    // Returns every active copy under the holder.
    void ReturnPool();

    int nextId = 0;
    std::vector<engine::Ref<engine::GameObject>> inactive;  // a stack: the back is the top
    engine::Ref<engine::GameObject> prefabContrainer;
    engine::Ref<engine::GameObject> prefab;

private:
    engine::GameObject* MakeCopy();
};

}  // namespace Module::Vrk::Pattern
