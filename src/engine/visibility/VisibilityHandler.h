#pragma once
// "Became visible / invisible" callbacks for a component. Implement this beside the component
// base and register with VisibilitySystem while enabled:
//
//   void OnEnable() override { engine::VisibilitySystem::Current().Watch(*this); }
//   void OnDisable() override { engine::VisibilitySystem::Current().Unwatch(*this); }
//
// What "visible" means is decided by the object the component is on (see VisibilitySystem.h).
namespace engine {

class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    // The object came into view (of a camera, or of its canvas); once per change.
    virtual void OnBecameVisible() = 0;
    // The object left every view it was in; once per change.
    virtual void OnBecameInvisible() = 0;
};

}  // namespace engine
