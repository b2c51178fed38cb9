#pragma once
// An orthographic camera looking along +z at the 2D world. It shows `orthographicSize` world
// units above and below its position (half the view's height); the width follows the screen's
// aspect. Screen points are logical pixels with the origin at the bottom left, y up (the
// convention of Input::mousePosition); a screen point's z is a distance in front of the camera.
// The camera turns with its transform's z rotation; its scale is ignored.
//
// matchScreenPixels makes one world unit one screen pixel with the world origin at the screen's
// bottom-left corner, whatever the transform's x and y: world space is then the UI's space, so
// world objects (effects) can live under UI objects and appear where those are.
#include <string>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/world/Ray.h"

namespace engine {

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    // The main camera of the current engine (see WorldSystem::mainCamera); null if none.
    static Camera* main();

    float orthographicSize = 5;  // world units, half the view's height
    float nearClipPlane = 0.3f;  // where rays start, in front of the camera
    bool matchScreenPixels = false;

    // Width over height of the screen.
    float aspect() const;
    Vec2 screenSize() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // Half the view's height in world units, as used (matchScreenPixels: half the screen).
    float effectiveOrthographicSize() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Viewport points run 0..1 across the view from the bottom left.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // A ray along +z from the near plane through the screen point.
    Ray ScreenPointToRay(Vec2 screen) const;

    // The world area in view (the bounds of the turned view when the camera is rotated).
    Rect ViewRect() const;
    bool IsVisible(const Rect& worldBounds) const { return ViewRect().Overlaps(worldBounds); }

    // World xy to screen pixels (bottom-left origin), and to the renderer's logical pixels
    // (top-left origin, y down).
    Affine2D WorldToScreenMatrix() const;
    Affine2D WorldToRendererMatrix() const;

    std::string typeName() const override { return "Camera"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float cameraZ() const;
};

}  // namespace engine
