#pragma once
// The engine-internal side of the component lifecycle: activation, enabling, destruction.
namespace engine {

class Component;
class GameObject;

class ComponentLifecycle {
public:
    // Brings a newly attached component up to its object's state (Awake, OnEnable).
    static void Attached(Component& component);
    static void SetEnabled(Component& component, bool enabled);
    // Re-evaluates activeInHierarchy below `object` after its own flag or parent changed.
    static void RefreshHierarchy(GameObject& object);
    // OnDisable/OnDestroy for the subtree and stops its routines; does not free anything.
    static void TearDown(GameObject& object);
    static void TearDown(Component& component);

private:
    static void SetHierarchyActive(GameObject& object, bool active);
    static void Awake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
};

}  // namespace engine
