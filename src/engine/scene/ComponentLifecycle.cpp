/*
 * Drives components through their lifecycle callbacks as they are attached, switched on or off,
 * moved in the hierarchy or torn down. The flags awoken_, enabledCalled_ and destroyed_ keep the
 * callbacks paired and stop repeats. Callbacks can change or free the very objects being walked,
 * so the loops hold Refs and test the state again after each call.
 */
#include "engine/scene/ComponentLifecycle.h"

#include "engine/core/Engine.h"
#include "engine/core/UpdateLists.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The label is built in a second lambda, so its strings need not be put together unless the call
// fails.
void Call(Component& component, const char* what, void (*invoke)(Component&)) {
    Engine::SafeCallLazy([&] { invoke(component); },
                         [&] {
                             return component.typeName() + "." + what + " of '" +
                                    component.gameObject().name() + "'";
                         });
}

}  // namespace

// Lifecycle methods are protected; these small trampolines reach them as a friend.
struct LifecycleAccess {
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void Start(Component& c) { c.Start(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
    static void HierarchyChanged(Component& c, bool active) { c.OnHierarchyActiveChanged(active); }
};

void ComponentLifecycle::Awake(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so an Awake that reactivates its own object does not run twice.
    c.awoken_ = true;
    Call(c, "Awake", [](Component& x) { LifecycleAccess::Awake(x); });
}

void ComponentLifecycle::Enable(Component& c) {
    if (c.enabledCalled_ || c.destroyed_) return;
    // Also set before the callback: an OnEnable that disables the component then finds a matching
    // Disable to run.
    c.enabledCalled_ = true;
    // Only started components are in the per-frame lists, so the loops need no checks.
    if (auto* engine = Engine::TryCurrent()) {
        if (c.started_) {
            engine->updateLists().Add(c);
        } else {
            engine->QueueStart(c);
        }
    }
    Call(c, "OnEnable", [](Component& x) { LifecycleAccess::OnEnable(x); });
}

void ComponentLifecycle::Disable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    // Leaves the lists before OnDisable runs.
    if (auto* engine = Engine::TryCurrent()) engine->updateLists().Remove(c);
    Call(c, "OnDisable", [](Component& x) { LifecycleAccess::OnDisable(x); });
}

void ComponentLifecycle::Attached(Component& c) {
    GameObject& o = c.gameObject();
    if (!o.activeInHierarchy()) return;
    Awake(c);
    // Awake may have deactivated the object, disabled the component or destroyed it, so everything
    // is tested again.
    if (c.enabled_ && o.activeInHierarchy() && !c.isDestroying()) Enable(c);
}

void ComponentLifecycle::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (!c.owner_ || !c.owner_->activeInHierarchy() || c.isDestroying()) return;
    if (enabled) {
        Awake(c);
        Enable(c);
    } else {
        // Routines keep running here; deactivating the object or tearing it down is what stops
        // them.
        Disable(c);
    }
}

void ComponentLifecycle::RefreshHierarchy(GameObject& o) {
    // A root object has no parent to follow, so it counts as active when its scene is loaded.
    bool parentActive =
        o.parent_ ? o.parent_->activeInHierarchy_ : (o.scene_ && o.scene_->isLoaded());
    SetHierarchyActive(o, parentActive && o.activeSelf_);
}

void ComponentLifecycle::SetHierarchyActive(GameObject& o, bool active) {
    if (o.activeInHierarchy_ == active) return;
    // An object being destroyed can still go inactive, but cannot come back.
    if (active && o.isDestroying()) return;
    o.activeInHierarchy_ = active;
    Ref<GameObject> self(o);

    // A callback may change the hierarchy: re-check after each one.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        if (!self || o.activeInHierarchy_ != active) return;
        Component& c = *o.components_[i];
        if (active) {
            Awake(c);
            if (self && o.activeInHierarchy_ && c.enabled_ && !c.isDestroying()) Enable(c);
        } else {
            Disable(c);
            // Needed beside Disable, which returns early for a component that was already disabled
            // but may still own routines.
            if (auto* engine = Engine::TryCurrent()) engine->routines().StopAllOwnedBy(&c);
        }
    }

    // A snapshot of Refs, since callbacks may add, move or free children during the walk.
    std::vector<Ref<GameObject>> children;
    children.reserve(o.children_.size());
    for (auto& child : o.children_)
        children.emplace_back(child.get());
    for (auto& child : children) {
        if (!self || o.activeInHierarchy_ != active) return;
        // Skips children that were freed or given another parent meanwhile.
        if (!child || child->parent_ != &o) continue;
        // A child with activeSelf_ false stays inactive under an active parent, and the call
        // returns at once.
        SetHierarchyActive(*child, active && child->activeSelf_);
    }

    // Runs after the children are done, so their notifications come before this object's.
    for (size_t i = 0; self && i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        Engine::SafeCallLazy(
            [&] { LifecycleAccess::HierarchyChanged(c, active); },
            [&] { return c.typeName() + ".OnHierarchyActiveChanged of '" + o.name() + "'"; });
    }
}

void ComponentLifecycle::TearDown(Component& c) {
    if (c.destroyed_) return;
    // Runs while destroyed_ is still false, so OnDisable may yet start a routine; the stop that
    // follows ends it.
    Disable(c);
    if (auto* engine = Engine::TryCurrent()) engine->routines().StopAllOwnedBy(&c);
    c.destroyed_ = true;
    // A component that was never active had no Awake and gets no OnDestroy.
    if (c.awoken_) Call(c, "OnDestroy", [](Component& x) { LifecycleAccess::OnDestroy(x); });
    // Catches routines that OnDestroy gave straight to the runner, as StartRoutine refuses once
    // destroyed_ is set.
    if (auto* engine = Engine::TryCurrent()) engine->routines().StopAllOwnedBy(&c);
}

void ComponentLifecycle::TearDown(GameObject& o) {
    // Marked before any callback, so none of them can activate the object again.
    o.markDestroying();
    Ref<GameObject> self(o);
    for (size_t i = 0; self && i < o.components_.size(); ++i)
        TearDown(*o.components_[i]);
    if (!self) return;
    // Written directly, so teardown sends no OnHierarchyActiveChanged.
    o.activeInHierarchy_ = false;
    std::vector<Ref<GameObject>> children;
    for (auto& child : o.children_)
        children.emplace_back(child.get());
    for (auto& child : children) {
        if (child && child->parent_ == &o) TearDown(*child);
    }
}

}  // namespace engine
