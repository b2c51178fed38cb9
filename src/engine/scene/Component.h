#pragma once
// A behaviour attached to a GameObject.
//
// Lifecycle, in order (the engine calls these; never call them yourself):
//   Awake      once, when the object is first active in the hierarchy (at AddComponent if it is)
//   OnEnable   each time the component becomes enabled and its object active in the hierarchy
//   Start      once, before the first Update of an enabled component (the frame after it was added
//              when added during a frame)
//   FixedUpdate at the fixed step, zero or more times per frame, before Update
//   Update     once per frame
//   LateUpdate once per frame, after every Update, routine and tween
//   OnDisable  when the component is disabled or its object leaves the active hierarchy
//   OnDestroy  once, when the component or its object is freed (end of the frame of Destroy)
// Routines started by a component stop when its object is deactivated or it is destroyed.
// An exception thrown by any of these is caught by the engine, logged, and the frame goes on.
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/ComponentAllocator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct UpdateLists;
}

class Component : public Object {
public:
    Component();
    // A copy (used by Instantiate) keeps the enabled flag and the name; it belongs to no object
    // until attached and has its own lifecycle.
    Component(const Component& other);
    ~Component() override;

    static void* operator new(std::size_t size) { return detail::AllocateComponent(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::FreeComponent(block, size);
    }

    GameObject& gameObject() const { return *owner_; }
    // The name of the object it is on.
    const std::string& name() const;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component. It runs at once until its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Readable type name for log lines.
    virtual std::string typeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only tell the engine the component has none: overrides must not call them.
    virtual void FixedUpdate() { SkipList(kFixedList); }
    virtual void Update() { SkipList(kUpdateList); }
    virtual void LateUpdate() { SkipList(kLateList); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's active state in the hierarchy changed (after OnEnable/OnDisable ran).
    virtual void OnHierarchyActiveChanged(bool /*active*/) {}
    // A child object was added, removed or reordered (layout groups listen to this).
    virtual void OnChildrenChanged() {}
    // The parent of this object changed.
    virtual void OnParentChanged() {}

private:
    void SkipList(int list);
    friend class GameObject;
    friend class ComponentLifecycle;
    friend class Engine;
    friend struct LifecycleAccess;
    friend struct detail::UpdateLists;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool wants_[3] = {true, true, true};  // false once the base (empty) version was seen
    static constexpr int kUpdateList = 0, kLateList = 1, kFixedList = 2;
    int slots_[3] = {-1, -1, -1};  // index in the engine's per-frame lists while enabled
};

}  // namespace engine
