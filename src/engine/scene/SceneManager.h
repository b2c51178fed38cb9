#pragma once
// Scenes are built by code: the app registers one builder per scene name. Loading runs the
// builder, whose new root objects belong to that scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Deferred to the start of the next frame. Single unloads every scene but the persistent
    // one first; Additive adds the scene beside the loaded ones. Unknown names log an error.
    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (start-up, tests). Not from inside a lifecycle callback.
    Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Deferred to the end of the frame: destroys the scene's objects and drops it.
    void UnloadScene(const std::string& name);

    Scene* GetSceneByName(const std::string& name) const;
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    // Loaded scenes in load order, without the persistent one.
    std::vector<Scene*> loadedScenes() const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // A scene's place in load order: 0 the persistent scene, 1 the first loaded, and so on;
    // -1 for a scene that is not loaded (or null).
    int LoadIndex(const Scene* scene) const;
    Scene& persistentScene() { return *persistent_; }

    // Moves a root object (or the root of the object's hierarchy) to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    int AddSceneLoadedListener(LoadedListener listener);
    void RemoveSceneLoadedListener(int id);

    // The scene new root objects go to: the one being built, else the active one.
    Scene& sceneForNewObjects();

    // Every object of the loaded scenes (the persistent one included), depth first.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Frame points, called by the engine loop.
    void ProcessPendingLoads();
    void ProcessPendingUnloads();
    // Destroys every scene (engine shutdown).
    void DestroyAll();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    void DestroyScene(Scene& scene);

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::string> pendingUnloads_;
    std::map<int, LoadedListener> loadedListeners_;
    int nextListenerId_ = 1;
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (found || o.isDestroying() || (!includeInactive && !o.activeInHierarchy())) return;
        found = o.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject& o) {
        if (o.isDestroying() || (!includeInactive && !o.activeInHierarchy())) return;
        for (auto* t : o.GetComponents<T>())
            out.push_back(t);
    });
    return out;
}

}  // namespace engine
