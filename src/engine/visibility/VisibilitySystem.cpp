/*
 * Compares, once a frame, whether each watched object is in view with the answer remembered from
 * the check before, and calls the component's handler when the two differ. Watch adds an entry
 * that starts as not visible. Check drops entries whose component is gone, updates all flags, and
 * then makes the calls from a separate list. IsInView decides from the object alone and does not
 * read the entries.
 */
#include "engine/visibility/VisibilitySystem.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldDrawable.h"
#include "engine/world/WorldSystem.h"

namespace engine {

namespace {

// After the layout pass, which runs at the default order of this phase.
constexpr int kHookOrder = 100;

Rect ScreenRectOf(const ui::RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    // Starts inside out, so the first corner replaces both ends.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

bool SeenByACamera(const WorldDrawable& drawable) {
    auto* world = WorldSystem::Find();
    if (!world) return false;
    const Rect bounds = drawable.bounds();
    // Only bounds without extent in both directions are rejected: 0 by 3 still goes to the
    // cameras, 0 by 0 does not.
    if (bounds.width <= 0 && bounds.height <= 0) return false;
    for (Camera* camera : world->cameras()) {
        if (camera->IsVisible(bounds)) return true;
    }
    return false;
}

}  // namespace

VisibilitySystem::VisibilitySystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(
        FramePhase::AfterLateUpdate, [this] { Check(); }, kHookOrder);
}

VisibilitySystem::~VisibilitySystem() {
    // The hook's callback captures this object, so it must not outlive it.
    engine_.RemoveHook(hook_);
}

VisibilitySystem& VisibilitySystem::Current() {
    return Engine::Current().service<VisibilitySystem>();
}

void VisibilitySystem::Watch(Component& component) {
    // Check casts again without testing the result, so a component without the interface must not
    // get into the list.
    if (!dynamic_cast<IVisibilityHandler*>(&component)) {
        Log::Error("VisibilitySystem: " + component.typeName() + " on " + component.name() +
                   " has no visibility callbacks");
        return;
    }
    for (auto& e : watched_) {
        if (e.component.get() == &component) return;
    }
    watched_.push_back({Ref<Component>(component), false});
}

void VisibilitySystem::Unwatch(Component& component) {
    // The remembered flag goes with the entry: no OnBecameInvisible is raised here, and watching
    // again while in view raises OnBecameVisible once more.
    std::erase_if(watched_, [&](const Entry& e) { return e.component.get() == &component; });
}

bool VisibilitySystem::IsInView(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    // One enabled drawable seen by one camera is enough; the canvas test below is reached only
    // when there is none.
    for (auto* drawable : object.GetComponents<WorldDrawable>()) {
        if (drawable->isActiveAndEnabled() && SeenByACamera(*drawable)) return true;
    }
    auto* rect = dynamic_cast<const ui::RectTransform*>(&object.transform());
    if (!rect) return false;
    auto* canvas = object.GetComponentInParent<ui::Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    // The nearest canvas must be enabled, but the overlap is measured against the root canvas's
    // rect.
    ui::Canvas* root = canvas->rootCanvas();
    auto* rootRect = root ? dynamic_cast<const ui::RectTransform*>(&root->transform()) : nullptr;
    if (!rootRect) return false;
    return ScreenRectOf(*rect).Overlaps(ScreenRectOf(*rootRect));
}

void VisibilitySystem::Check() {
    // Must come first, since the loop below dereferences each component.
    std::erase_if(watched_, [](const Entry& e) { return !e.component; });
    // Callbacks may watch or unwatch: the changes are gathered first.
    std::vector<std::pair<Ref<Component>, bool>> changed;
    for (auto& e : watched_) {
        bool now = IsInView(e.component->gameObject());
        if (now == e.visible) continue;
        // Stored before any callback runs, so a callback that calls Check does not report the same
        // change twice.
        e.visible = now;
        changed.emplace_back(e.component, now);
    }
    for (auto& entry : changed) {
        Component* component = entry.first.get();
        const bool visible = entry.second;
        // An earlier callback in this loop may have destroyed the component.
        if (!component) continue;
        auto* handler = dynamic_cast<IVisibilityHandler*>(component);
        Engine::SafeCallLazy(
            [&] { visible ? handler->OnBecameVisible() : handler->OnBecameInvisible(); },
            [&] { return component->typeName() + " visibility callback"; });
    }
}

}  // namespace engine
