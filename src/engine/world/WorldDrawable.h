#pragma once
// Base of the components the world draws through the main camera (sprite renderers, line
// renderers, particle emitters). A drawable takes part while it is enabled and its object is
// active; one the camera does not see is not drawn (its bounds are the test).
#include <string>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/world/TransformCache.h"

namespace engine {

class Camera;
class Renderer;
class WorldSystem;

// Default: the world, drawn before the UI. AboveUi: drawn over the UI (feedback effects that
// live under UI objects).
enum class SortingLayer { Default, AboveUi };

struct WorldDrawContext {
    Renderer& renderer;
    const Camera& camera;
    Affine2D worldToRenderer;  // world xy to the renderer's logical pixels (y down)
    float pixelsPerUnit;       // screen pixels per world unit
};

class WorldDrawable : public Component {
public:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable& other)
        : Component(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder) {}

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;  // higher draws later (on top)

    virtual void Draw(const WorldDrawContext& context) const = 0;
    // What it covers in world space (the visibility test); empty when it draws nothing.
    virtual Rect bounds() const = 0;
    // Seen by `camera` (the main camera when null).
    bool IsVisible(const Camera* camera = nullptr) const;

    // The object's world matrix and depth, recomputed only after a change.
    const Affine2D& localToWorld() const { return placement_.LocalToWorld(transform()); }
    float worldZ() const { return placement_.WorldZ(transform()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class WorldSystem;
    TransformCache placement_;
    int worldSlot_ = -1;  // place in the world's list while registered
};

}  // namespace engine
