/*
 * Converts between world, screen and viewport through one matrix built from the screen size, the
 * camera's scale and its transform. The opposite direction, the rays and the view rectangle use
 * the inverse of that matrix, so a change to it carries through to all of them. The camera is
 * registered with the world while enabled.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/world/WorldSystem.h"

namespace engine {
namespace {

// Maps y to height - y: on a screen 600 high, 0 becomes 600 and 600 becomes 0.
Affine2D FlipY(float height) {
    return {1, 0, 0, -1, 0, height};
}

}  // namespace

Camera* Camera::main() {
    WorldSystem* world = WorldSystem::Find();
    return world ? world->mainCamera() : nullptr;
}

Vec2 Camera::screenSize() const {
    return WorldSystem::Current().screenSize();
}

float Camera::aspect() const {
    Vec2 size = screenSize();
    return size.y > 0 ? size.x / size.y : 1.f;
}

float Camera::effectiveOrthographicSize() const {
    if (matchScreenPixels) return screenSize().y / 2;
    return orthographicSize;
}

float Camera::pixelsPerUnit() const {
    float half = effectiveOrthographicSize();
    // A screen 600 high with size 5 gives 600 / 10 = 60; with matchScreenPixels it comes to 1.
    return half > 0 ? screenSize().y / (2 * half) : 0.f;
}

float Camera::cameraZ() const {
    return transform().WorldZ();
}

Affine2D Camera::WorldToScreenMatrix() const {
    Vec2 size = screenSize();
    if (matchScreenPixels) return {};
    Vec3 p = transform().position();
    float angle = transform().eulerAngles().z;
    float ppu = pixelsPerUnit();
    // Applied from right to left: camera to the origin, turn undone, scale, then shift to the
    // screen's centre. On 800 by 600 at 60 pixels per unit, with an unturned camera at (2, 0),
    // world (3, 0) becomes (1, 0), (60, 0) and finally (460, 300).
    return Affine2D::Translate(size / 2) * Affine2D::Scale({ppu, ppu}) * Affine2D::Rotate(-angle) *
           Affine2D::Translate({-p.x, -p.y});
}

Affine2D Camera::WorldToRendererMatrix() const {
    return FlipY(screenSize().y) * WorldToScreenMatrix();
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 p = WorldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
    return {p.x, p.y, cameraZ() + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 p = WorldToScreenMatrix().Apply(world.xy());
    return {p.x, p.y, world.z - cameraZ()};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec2 size = screenSize();
    return ScreenToWorldPoint({viewport.x * size.x, viewport.y * size.y, viewport.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec2 size = screenSize();
    Vec3 s = WorldToScreenPoint(world);
    return {size.x > 0 ? s.x / size.x : 0, size.y > 0 ? s.y / size.y : 0, s.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The near plane goes in as screen depth: a camera at z -10 with 0.3 starts its rays at -9.7.
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), {0, 0, 1}};
}

Rect Camera::ViewRect() const {
    Vec2 size = screenSize();
    Affine2D toWorld = WorldToScreenMatrix().Inverse();
    // A turned view needs all four corners: a 10 by 10 view at 45 degrees has bounds about 14.1
    // wide.
    Vec2 corners[4] = {toWorld.Apply({0, 0}), toWorld.Apply({size.x, 0}),
                       toWorld.Apply({size.x, size.y}), toWorld.Apply({0, size.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

void Camera::OnEnable() {
    WorldSystem::Current().Register(*this);
}

void Camera::OnDisable() {
    WorldSystem::Current().Unregister(*this);
}

void Camera::OnDestroy() {
    // Uses Find, not Current, so that having no world at destruction is handled.
    if (auto* world = WorldSystem::Find()) world->Unregister(*this);
}

}  // namespace engine
