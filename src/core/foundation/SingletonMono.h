#pragma once
// Base of a component that exists once per scene (the effect pool, the chain reader). T::Instance()
// finds the scene's copy or makes an object named after T; it is not kept across scene loads.
// A second copy that wakes while one is registered destroys its whole object. Destroying any copy
// clears the registration, so the next Instance() looks the scenes up again. Main thread only.
#include <mutex>

#include "core/foundation/SingletonName.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

template <class T>
class SingletonMono : public engine::Component {
public:
    static T& Instance() {
        std::lock_guard lock(syncLock);
        if (T* registered = instance.get()) return *registered;
        if (T* found = engine::FindObjectOfType<T>()) {
            instance = found;
            return *found;
        }
        auto& object = engine::GameObject::Create(SingletonTypeName(typeid(T)));
        T& made = object.template AddComponent<T>();
        instance = &made;
        return made;
    }

    static T* TryInstance() { return instance.get(); }

protected:
    // Registration happens only through Instance().
    void Awake() override {
        T* registered = instance.get();
        if (registered && registered != static_cast<T*>(this)) engine::Destroy(&gameObject());
    }
    void OnDestroy() override { instance = nullptr; }

private:
    inline static std::recursive_mutex syncLock;
    inline static engine::Ref<T> instance;
};
