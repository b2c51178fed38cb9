#pragma once
// The world of one engine: its cameras, everything drawn through them (sprite and line
// renderers, particle emitters) and the colliders that take pointer hits. Created on first use:
// WorldSystem::Current().
//
// Drawing (Render phase): through the main camera, in two passes,
//   kDrawOrder (0)            the Default layer, after the app clears the frame (-1000) and
//                             before the UI (500)
//   kAboveUiDrawOrder (600)   the AboveUi layer (effects over the UI), before present (1000)
// Only drawables whose bounds meet the camera's view are drawn. Within a layer they go by
// sortingOrder, then farther z first (the camera looks along +z), then hierarchy order. Nothing
// is drawn until SetRenderer gives a renderer.
//
// Registration keeps each component's place in its list, so enabling and disabling thousands
// of objects never searches; hierarchy order is numbered in one walk after the hierarchy
// changed, not per object and frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Collider;
class GameObject;
class Renderer;
class WorldDrawable;
class WorldRaycaster;
enum class SortingLayer;

// Where an object sits in drawing order: what draws later is on top (and is picked first).
struct DrawOrder {
    int layer = 0;
    int sortingOrder = 0;
    float z = 0;
    uint32_t hierarchy = 0;

    // Whether `a` draws before `b`.
    static bool Before(const DrawOrder& a, const DrawOrder& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.hierarchy < b.hierarchy;
    }
};

// Told when a collider joins or leaves the world or changes its shape (the physics world).
class ColliderListener {
public:
    virtual ~ColliderListener() = default;
    virtual void ColliderAdded(Collider& collider) = 0;
    virtual void ColliderRemoved(Collider& collider) = 0;
    virtual void ColliderChanged(Collider& collider) = 0;
};

class WorldSystem final : public EngineService {
public:
    static constexpr int kDrawOrder = 0;
    static constexpr int kAboveUiDrawOrder = 600;

    explicit WorldSystem(Engine& engine);
    ~WorldSystem() override;

    // The current engine's, made if needed.
    static WorldSystem& Current();
    // The current engine's, or null when it has none yet (or there is no current engine).
    static WorldSystem* Find();

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    // The screen in logical pixels: the set size, else the renderer's logical size, else
    // Screen::width/height.
    Vec2 screenSize() const;
    void SetScreenSize(std::optional<Vec2> size) { screenSize_ = size; }

    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // An enabled camera of the scene loaded last (scenes loaded on top bring their own camera;
    // the persistent scene counts as loaded first); within that scene the first tagged
    // "MainCamera", else the first enabled. Null if none.
    Camera* mainCamera() const;

    // Draws one layer now through the main camera (the Render hooks call it).
    void Draw(SortingLayer layer);
    // Drawables drawn by the last Draw of each layer (tests, benchmarks).
    int lastDrawn() const { return lastDrawn_; }
    int drawableCount() const { return static_cast<int>(drawables_.size()); }

    // Drawing order of an object: of its first drawable, else of the object itself at
    // sortingOrder 0 on the Default layer.
    DrawOrder OrderOf(const GameObject& object);

    // The top-most enabled collider (in drawing order) containing a world point and accepted by
    // `accept` (all when empty); null when none.
    Collider* PickCollider(Vec2 worldPoint,
                           const std::function<bool(const Collider&)>& accept = nullptr);
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // Kept by the components themselves while they are enabled.
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(WorldDrawable& drawable);
    void Unregister(WorldDrawable& drawable);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ColliderChanged(Collider& collider);
    // One listener at a time (null to remove); it is not told of colliders already registered.
    void SetColliderListener(ColliderListener* listener) { colliderListener_ = listener; }

private:
    struct DrawEntry {
        WorldDrawable* drawable = nullptr;
        DrawOrder order;
    };
    uint32_t HierarchyOrder(const GameObject& object);
    void RenumberHierarchy();

    Engine& engine_;
    Renderer* renderer_ = nullptr;
    std::optional<Vec2> screenSize_;
    std::vector<Camera*> cameras_;
    std::vector<WorldDrawable*> drawables_;
    std::vector<Collider*> colliders_;
    std::vector<int> hooks_;
    std::vector<DrawEntry> entries_;
    std::unordered_map<const GameObject*, uint32_t> hierarchyOrder_;
    uint64_t numberedVersion_ = ~uint64_t{0};
    std::unique_ptr<WorldRaycaster> raycaster_;
    bool raycasterAdded_ = false;
    ColliderListener* colliderListener_ = nullptr;
    int lastDrawn_ = 0;
};

}  // namespace engine
