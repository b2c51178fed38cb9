/*
 * Keeps the loaded scenes, one persistent scene and the builders that fill scenes by name.
 * LoadScene and UnloadScene only queue a request, and the Process methods carry it out later, so
 * the calling code is not torn down under itself. While a builder runs, building_ steers new
 * parentless objects into its scene; otherwise they go to active_. DestroyScene empties a scene's
 * roots through DestroyImmediate, so callbacks run while the Scene still exists.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentLifecycle.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)) {
    // There is always an active scene, as in a freshly started app.
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    pendingLoads_.push_back({std::move(name), mode});
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    auto builder = builders_.find(name);
    // Checked before anything is destroyed, so an unknown name leaves the loaded scenes as they
    // are.
    if (builder == builders_.end()) {
        Log::Error("LoadScene: no scene named '" + name + "' is registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) {
            DestroyScene(*scenes_.front());
            scenes_.erase(scenes_.begin());
        }
        active_ = nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene& scene = *scenes_.back();
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || !active_) active_ = &scene;

    // The old value is put back afterwards, so a load made from inside a builder returns to the
    // outer scene.
    Scene* previousBuilding = std::exchange(building_, &scene);
    Engine::SafeCall([&] { builder->second(scene); }, "building scene '" + name + "'");
    building_ = previousBuilding;

    // Iterates over a copy, so listeners may add or remove listeners. One removed during this
    // round is still called.
    auto listeners = loadedListeners_;
    for (auto& entry : listeners) {
        auto& listener = entry.second;
        Engine::SafeCall([&] { listener(scene, mode); }, "a scene-loaded listener");
    }
    return &scene;
}

void SceneManager::UnloadScene(const std::string& name) {
    pendingUnloads_.push_back(name);
}

void SceneManager::ProcessPendingLoads() {
    // The queue is emptied first: a load requested by a builder or listener waits for the next
    // call instead of growing the list being walked.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& load : loads)
        LoadSceneNow(load.name, load.mode);
}

void SceneManager::ProcessPendingUnloads() {
    auto unloads = std::move(pendingUnloads_);
    pendingUnloads_.clear();
    for (auto& name : unloads) {
        // Takes the first scene of that name, so two scenes sharing a name need two requests. The
        // persistent scene is not in scenes_ and cannot be unloaded this way.
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const auto& s) { return s->name() == name; });
        if (it == scenes_.end()) {
            Log::Warning("UnloadScene: no loaded scene named '" + name + "'");
            continue;
        }
        std::unique_ptr<Scene> scene = std::move(*it);
        scenes_.erase(it);
        DestroyScene(*scene);
        // Switched only after the teardown, while `scene` still keeps the address valid. The first
        // remaining scene takes over.
        if (active_ == scene.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
}

void SceneManager::DestroyScene(Scene& scene) {
    scene.loaded_ = false;
    // Roots may be added while tearing down (a callback creating objects): loop until empty.
    while (!scene.roots_.empty()) {
        // Read anew each round, as callbacks may have changed the list. DestroyImmediate takes the
        // root out of roots_, which is what lets the loop end.
        GameObject* root = scene.roots_.back().get();
        DestroyImmediate(root);
    }
}

void SceneManager::DestroyAll() {
    pendingLoads_.clear();
    // Newest scene first and the persistent one last, so its objects are still there while the
    // others are torn down.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        DestroyScene(**it);
    DestroyScene(*persistent_);
    scenes_.clear();
    active_ = nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_) {
        if (s->name() == name) return s.get();
    }
    return name == persistent_->name() ? persistent_.get() : nullptr;
}

void SceneManager::SetActiveScene(Scene* scene) {
    // Null and the persistent scene are ignored, so new objects do not become persistent by
    // default.
    if (scene && !scene->isPersistent()) active_ = scene;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

// The persistent scene is 0 and the others follow in list order from 1, so the scene in slot 2
// gives 3. Null or an unlisted scene gives -1.
int SceneManager::LoadIndex(const Scene* scene) const {
    if (!scene) return -1;
    if (scene == persistent_.get()) return 0;
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].get() == scene) return static_cast<int>(i) + 1;
    }
    return -1;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    // Scene ownership is held by roots, so the whole tree around `object` moves, not just the
    // object.
    while (root->parent())
        root = root->parent();
    if (root->scene() == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = root->DetachFromParent();
    if (!owned) return;
    root->SetScene(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    int id = nextListenerId_++;
    loadedListeners_.emplace(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    loadedListeners_.erase(id);
}

Scene& SceneManager::sceneForNewObjects() {
    if (building_) return *building_;
    // Makes a scene on demand, so callers always get one, even after DestroyAll.
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        active_ = scenes_.back().get();
    }
    return *active_;
}

// Visits parents before children, and the persistent scene last. `visit` must not free its object
// or add or remove roots, as the loops still use both; children it adds to that object are visited
// too.
void SceneManager::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (int i = 0; i < o.childCount(); ++i)
            walk(o.child(i));
    };
    for (auto& scene : scenes_) {
        for (auto& root : scene->roots_)
            walk(*root);
    }
    for (auto& root : persistent_->roots_)
        walk(*root);
}

}  // namespace engine
