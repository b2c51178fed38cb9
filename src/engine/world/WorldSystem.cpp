/*
 * Keeps the lists of cameras, drawables and colliders that Register and Unregister maintain, and
 * uses them to decide what to draw and what lies under a point. Both rest on DrawOrder, so picking
 * agrees with the picture. Draw runs from two Render hooks, filters and sorts the drawables of its
 * layer and calls each one; PickCollider scans the colliders. Ties are broken by HierarchyOrder,
 * from a numbering that is rebuilt when GameObject::hierarchyVersion has moved.
 */
#include "engine/world/WorldSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/WorldDrawable.h"
#include "engine/world/WorldRaycaster.h"

namespace engine {
namespace {

// Appends to `list` and remembers the place; removal moves the last one into the hole.
template <class T>
void AddAt(std::vector<T*>& list, T& item, int& slot) {
    // A slot of 0 or more means the item is already listed, so a second Register changes nothing.
    if (slot >= 0) return;
    slot = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T, class SlotOf>
void RemoveAt(std::vector<T*>& list, T& item, int& slot, SlotOf slotOf) {
    // A slot that doesn't lead back to the item is only reset, so a repeated Unregister cannot
    // take out another entry.
    if (slot < 0 || static_cast<size_t>(slot) >= list.size() || list[size_t(slot)] != &item) {
        slot = -1;
        return;
    }
    T* last = list.back();
    list[size_t(slot)] = last;
    // Removing A from [A, B, C] gives [C, B], with C's slot now 0. When the item is itself the
    // last one, this writes its own slot, so the reset to -1 has to come at the end.
    slotOf(*last) = slot;
    list.pop_back();
    slot = -1;
}

}  // namespace

WorldSystem::WorldSystem(Engine& engine)
    : engine_(engine), raycaster_(std::make_unique<WorldRaycaster>(*this)) {
    hooks_.push_back(engine_.AddHook(
        FramePhase::Render, [this] { Draw(SortingLayer::Default); }, kDrawOrder));
    hooks_.push_back(engine_.AddHook(
        FramePhase::Render, [this] { Draw(SortingLayer::AboveUi); }, kAboveUiDrawOrder));
}

WorldSystem::~WorldSystem() {
    for (int id : hooks_)
        engine_.RemoveHook(id);
    if (raycasterAdded_) {
        // findService may give null, in which case there is no event system left to leave.
        if (auto* ui = engine_.findService<ui::UiSystem>())
            ui->events().RemoveRaycaster(*raycaster_);
    }
}

WorldSystem& WorldSystem::Current() {
    return Engine::Current().service<WorldSystem>();
}

WorldSystem* WorldSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findService<WorldSystem>() : nullptr;
}

Vec2 WorldSystem::screenSize() const {
    if (screenSize_) return *screenSize_;
    if (renderer_) return renderer_->LogicalSize();
    return {float(Screen::width()), float(Screen::height())};
}

Camera* WorldSystem::mainCamera() const {
    Camera* best = nullptr;
    int bestScene = -2;
    bool bestTagged = false;
    for (Camera* camera : cameras_) {
        const GameObject& object = camera->gameObject();
        int scene = engine_.scenes().LoadIndex(object.scene());
        bool tagged = object.tag == "MainCamera";
        // A higher load index wins whatever the tags; the tag decides only within one scene. With
        // an untagged and then a tagged camera in scene 0 and an untagged one in scene 1, the
        // choice goes from the first to the second and ends on the third.
        if (scene > bestScene || (scene == bestScene && tagged && !bestTagged)) {
            best = camera;
            bestScene = scene;
            bestTagged = tagged;
        }
    }
    return best;
}

void WorldSystem::Register(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void WorldSystem::Unregister(Camera& camera) {
    std::erase(cameras_, &camera);
}

void WorldSystem::Register(WorldDrawable& drawable) {
    AddAt(drawables_, drawable, drawable.worldSlot_);
}

void WorldSystem::Unregister(WorldDrawable& drawable) {
    RemoveAt(drawables_, drawable, drawable.worldSlot_,
             [](WorldDrawable& d) -> int& { return d.worldSlot_; });
}

void WorldSystem::Register(Collider& collider) {
    // Read before AddAt sets the slot, so the listener isn't told again on a repeated Register.
    const bool added = collider.worldSlot_ < 0;
    AddAt(colliders_, collider, collider.worldSlot_);
    if (added && colliderListener_) colliderListener_->ColliderAdded(collider);
    // The event system asks the world only once something can be hit.
    if (!raycasterAdded_) {
        engine_.service<ui::UiSystem>().events().AddRaycaster(*raycaster_);
        raycasterAdded_ = true;
    }
}

void WorldSystem::Unregister(Collider& collider) {
    // Read before RemoveAt, which leaves the slot at -1 either way.
    const bool removed = collider.worldSlot_ >= 0;
    RemoveAt(colliders_, collider, collider.worldSlot_,
             [](Collider& c) -> int& { return c.worldSlot_; });
    if (removed && colliderListener_) colliderListener_->ColliderRemoved(collider);
}

void WorldSystem::ColliderChanged(Collider& collider) {
    if (colliderListener_) colliderListener_->ColliderChanged(collider);
}

void WorldSystem::RenumberHierarchy() {
    hierarchyOrder_.clear();
    uint32_t next = 0;
    std::vector<const GameObject*> stack;
    auto walk = [&](Scene& scene) {
        // Roots and children are pushed in reverse so that the first is popped first: root A with
        // children B and C, then root D, are numbered 0, 1, 2 and 3.
        auto roots = scene.GetRootGameObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            const GameObject* object = stack.back();
            stack.pop_back();
            hierarchyOrder_[object] = next++;
            for (int i = object->childCount() - 1; i >= 0; --i)
                stack.push_back(&object->child(i));
        }
    };
    walk(engine_.scenes().persistentScene());
    for (Scene* scene : engine_.scenes().loadedScenes())
        walk(*scene);
    numberedVersion_ = GameObject::hierarchyVersion();
}

uint32_t WorldSystem::HierarchyOrder(const GameObject& object) {
    if (numberedVersion_ != GameObject::hierarchyVersion()) RenumberHierarchy();
    auto it = hierarchyOrder_.find(&object);
    // An object outside the walked scenes sorts as 0, level with the very first one.
    return it == hierarchyOrder_.end() ? 0 : it->second;
}

DrawOrder WorldSystem::OrderOf(const GameObject& object) {
    DrawOrder order;
    order.hierarchy = HierarchyOrder(object);
    if (auto* drawable = object.GetComponent<WorldDrawable>()) {
        order.layer = static_cast<int>(drawable->sortingLayer);
        order.sortingOrder = drawable->sortingOrder;
        order.z = drawable->worldZ();
    } else {
        order.z = object.transform().WorldZ();
    }
    return order;
}

Collider* WorldSystem::PickCollider(Vec2 worldPoint,
                                    const std::function<bool(const Collider&)>& accept) {
    Collider* best = nullptr;
    DrawOrder bestOrder;
    for (Collider* collider : colliders_) {
        if (collider->isDestroying() || collider->gameObject().isDestroying()) continue;
        const Rect b = collider->bounds();
        // The box test, edges included, comes first and spares a collider outside it the exact
        // shape test.
        if (worldPoint.x < b.x || worldPoint.y < b.y || worldPoint.x > b.x + b.width ||
            worldPoint.y > b.y + b.height || !collider->OverlapPoint(worldPoint))
            continue;
        if (accept && !accept(*collider)) continue;
        DrawOrder order = OrderOf(collider->gameObject());
        // An equal order replaces the current best, so of two colliders on one object the later in
        // the list is taken.
        if (!best || !DrawOrder::Before(order, bestOrder)) {
            best = collider;
            bestOrder = order;
        }
    }
    return best;
}

void WorldSystem::Draw(SortingLayer layer) {
    // Reset only by the Default pass, so the AboveUi pass adds to the same count.
    if (layer == SortingLayer::Default) lastDrawn_ = 0;
    Camera* camera = mainCamera();
    if (!renderer_ || !camera) return;

    // Entries are kept from frame to frame, so drawing allocates nothing once the scene has
    // settled; drawables out of view cost one bounds test.
    const Rect view = camera->ViewRect();
    size_t count = 0;
    for (WorldDrawable* d : drawables_) {
        if (d->sortingLayer != layer || d->isDestroying() || d->gameObject().isDestroying())
            continue;
        const Rect b = d->bounds();
        // A flat box still counts: a level line has height 0 but some width. Only a box with
        // neither is skipped.
        if ((b.width <= 0 && b.height <= 0) || !view.Overlaps(b)) continue;
        // Entries past count are left from earlier draws and may point at destroyed drawables, so
        // the loops below stop at count, not at size().
        if (count == entries_.size()) entries_.emplace_back();
        DrawEntry& e = entries_[count++];
        e.drawable = d;
        e.order = {static_cast<int>(layer), d->sortingOrder, d->worldZ(), 0};
    }
    if (count == 0) return;
    // A single entry has nothing to tie with, so the lookup and a possible renumbering are
    // skipped.
    if (count > 1) {
        for (size_t i = 0; i < count; ++i)
            entries_[i].order.hierarchy = HierarchyOrder(entries_[i].drawable->gameObject());
    }
    std::sort(
        entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(count),
        [](const DrawEntry& a, const DrawEntry& b) { return DrawOrder::Before(a.order, b.order); });

    WorldDrawContext context{*renderer_, *camera, camera->WorldToRendererMatrix(),
                             camera->pixelsPerUnit()};
    for (size_t i = 0; i < count; ++i) {
        WorldDrawable* d = entries_[i].drawable;
        try {
            d->Draw(context);
        } catch (const std::exception& error) {
            Log::Error("Exception in " + d->typeName() + ".Draw of '" + d->gameObject().name() +
                       "': " + error.what());
        }
        ++lastDrawn_;
    }
}

}  // namespace engine
