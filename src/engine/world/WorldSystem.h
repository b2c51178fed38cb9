#pragma once
// The world of one engine: its cameras and everything drawn through them (sprite renderers,
// particle emitters). Created on first use: WorldSystem::Current().
//
// Drawing (Render phase): through the main camera, in two passes,
//   kDrawOrder (0)            the Default layer, after the app clears the frame (-1000) and
//                             before the UI (500)
//   kAboveUiDrawOrder (600)   the AboveUi layer (effects over the UI), before present (1000)
// Within a layer drawables go by sortingOrder, then farther z first (the camera looks along +z),
// then hierarchy order. Nothing is drawn until SetRenderer gives a renderer.
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Renderer;
class Scene;
class WorldDrawable;
enum class SortingLayer;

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
    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    Camera* mainCamera() const;

    // Draws one layer now through the main camera (the Render hooks call it).
    void Draw(SortingLayer layer);
    // Drawables drawn by the last Draw of each layer (tests, benchmarks).
    int lastDrawn() const { return lastDrawn_; }

    // Kept by the components themselves while they are enabled.
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(WorldDrawable& drawable);
    void Unregister(WorldDrawable& drawable);

private:
    struct DrawEntry {
        WorldDrawable* drawable = nullptr;
        float z = 0;
        std::vector<int> path;  // hierarchy order
    };

    Engine& engine_;
    Renderer* renderer_ = nullptr;
    std::optional<Vec2> screenSize_;
    std::vector<Camera*> cameras_;
    std::vector<WorldDrawable*> drawables_;
    std::vector<int> hooks_;
    std::vector<DrawEntry> entries_;
    std::vector<Scene*> scenes_;
    int lastDrawn_ = 0;
};

}  // namespace engine
