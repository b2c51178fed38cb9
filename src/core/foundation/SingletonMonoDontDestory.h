#pragma once
// Base of a component that exists once for the whole run and survives scene loads (the event
// bus, the sound and haptics services). Reach it through T::Instance(): a copy placed in a scene
// is found and kept; with none, an object named after T is made. A second copy that wakes while
// one is registered destroys its whole object (the scene that placed it was loaded again).
//
//   class EventDispatcher : public SingletonMonoDontDestory<EventDispatcher> { ... };
//
// Main thread only; the lock only guards against re-entry from T's own wake.
#include <mutex>
#include <string_view>

#include "core/foundation/SingletonName.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

inline constexpr std::string_view kSingletonDuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
    "Reopenning the scene might fix it.";

template <class T>
class SingletonMonoDontDestory : public engine::Component {
public:
    // The registered instance; found in the loaded scenes or made (needs a running engine).
    static T& Instance() {
        std::lock_guard lock(syncLock);
        if (T* registered = instance.get()) return *registered;
        auto found = engine::FindObjectsOfType<T>();
        if (!found.empty()) {
            instance = found.front();
            if (found.size() > 1) engine::Log::Error(kSingletonDuplicateError);
            return *instance;
        }
        auto& object = engine::GameObject::Create(SingletonTypeName(typeid(T)));
        T& made = object.template AddComponent<T>();
        instance = &made;
        engine::DontDestroyOnLoad(object);
        return made;
    }

    // The registered instance if it is alive; never makes one (use it while tearing down).
    static T* TryInstance() { return instance.get(); }

protected:
    void Awake() override {
        T* registered = instance.get();
        if (registered && registered != static_cast<T*>(this)) {
            engine::Destroy(&gameObject());
            return;
        }
        instance = static_cast<T*>(this);
        engine::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {}

private:
    inline static std::recursive_mutex syncLock;
    inline static engine::Ref<T> instance;
};
