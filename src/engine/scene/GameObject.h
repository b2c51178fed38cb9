#pragma once
// A scene object: a name, an active flag, a transform, ordered children and components.
// A scene owns its root objects, an object its children and components: nobody deletes them;
// call Destroy (deferred to the end of the frame) instead. Hold other objects as Ref<T>.
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentAllocator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    // Creates an object under `parent`, or as a root of the scene being built or the active scene.
    // `TTransform` is Transform, or a subclass such as the UI's RectTransform.
    template <class TTransform = Transform>
    requires std::derived_from<TTransform, Transform>
    static GameObject& Create(std::string name, GameObject* parent = nullptr) {
        return CreateWithTransform(std::move(name), parent, std::make_unique<TTransform>(),
                                   MakeCopier<TTransform>());
    }

    ~GameObject() override;

    // From the components' slabs too: maps make and drop objects by the thousand.
    static void* operator new(std::size_t size) { return detail::AllocateComponent(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::FreeComponent(block, size);
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- Activity ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Calls OnEnable/OnDisable down the hierarchy when the effective state changes.
    void SetActive(bool active);

    // --- Hierarchy ---
    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    // Null parent moves the object to the roots of its scene. With worldPositionStays the world
    // position, rotation and scale are kept, else the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
    std::vector<GameObject*> children() const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // A direct child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    // The first object of that name in the subtree below (depth first), excluding this one.
    GameObject* FindInDescendants(std::string_view name) const;

    std::string tag;

    // Increases whenever any object anywhere is added, moved in or out of a hierarchy or
    // reordered; caches of hierarchy order (world drawing) compare it.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

    // --- Components ---
    template <class T, class... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), MakeCopier<T>());
        return ref;
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Destroys at the end of the frame (children and components with it).
    void Destroy();

private:
    friend class Scene;
    friend class SceneManager;
    friend class ComponentLifecycle;
    friend GameObject& Instantiate(const GameObject&, GameObject*, bool);

    GameObject(std::string name, std::unique_ptr<Transform> transform, Copier transformCopier);
    static GameObject& CreateWithTransform(std::string name, GameObject* parent,
                                           std::unique_ptr<Transform> transform, Copier copier);
    static std::unique_ptr<GameObject> CloneTree(
        const GameObject& source, std::vector<std::pair<const Object*, Object*>>& map);
    void RemoveComponent(Component& component);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);
    void Attach(std::unique_ptr<Component> component, Copier copier);
    std::unique_ptr<GameObject> DetachFromParent();
    void AdoptChild(std::unique_ptr<GameObject> child, int index);
    void SetScene(Scene* scene);
    void NotifyChildrenChanged();
    void NotifyParentChanged();

    template <class T>
    static Copier MakeCopier() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        } else {
            return nullptr;
        }
    }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Copier> copiers_;
    static inline uint64_t hierarchyVersion_ = 0;
};

// A deep copy of `original` (object, children, components) under `parent` (or a root of the
// active scene). Refs inside the copy that pointed into the original point into the copy.
// Components must be copy-constructible to be cloned; others are skipped with an error line.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                        bool worldPositionStays = false);

// Destroys an object or a component at the end of the frame; null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after `seconds` of game time.
void Destroy(GameObject* object, double seconds);
// Frees now. Avoid it inside lifecycle callbacks of the object itself.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// --- template definitions ---

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->isDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->isDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>())
        out.push_back(t);
    for (auto& child : children_) {
        for (auto* t : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace engine
