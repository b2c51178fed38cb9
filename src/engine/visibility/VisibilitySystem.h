#pragma once
// Tells watched components when their object comes into view or leaves it, once a frame after
// layout (AfterLateUpdate), so positions set in Update and LateUpdate count.
//   world objects  an enabled WorldDrawable on the object is seen by an enabled camera
//   UI objects     the object's RectTransform overlaps the rect of its root canvas
// A watched object starts as not visible: the first check that sees it raises
// OnBecameVisible; nothing is raised for an object that was never seen.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/visibility/VisibilityHandler.h"

namespace engine {

class VisibilitySystem final : public EngineService {
public:
    explicit VisibilitySystem(Engine& engine);
    ~VisibilitySystem() override;

    static VisibilitySystem& Current();

    // `component` must implement IVisibilityHandler; watching it twice is ignored.
    void Watch(Component& component);
    void Unwatch(Component& component);
    int watchedCount() const { return static_cast<int>(watched_.size()); }

    // Whether the object counts as in view now.
    static bool IsInView(const GameObject& object);

    // Runs the checks now (the frame hook calls it).
    void Check();

private:
    struct Entry {
        Ref<Component> component;
        bool visible = false;
    };
    Engine& engine_;
    std::vector<Entry> watched_;
    int hook_ = 0;
};

}  // namespace engine
