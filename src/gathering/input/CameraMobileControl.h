#pragma once
// Moves an orthographic camera over the world plane z = 0 from the gestures of a
// MobileInputHandler: a drag pans and the view glides on after release (braked in the fixed
// step), a pinch zooms about the world point between the fingers, and the view springs back
// inside the rectangle [boundaryMin, boundaryMax] that the scene's owner sets. On a desktop
// the mouse wheel zooms about the pointer through the same zoom path and limits.
//
// Listeners go on the recogniser when the component starts and come off when it is destroyed;
// the boundaries are first computed a frame after the start. The pinch, position and zoom steps
// run in LateUpdate, the braking in FixedUpdate; both skip frames with the pointer over the UI
// or with EnableControl off (the listeners still record drag and pinch state then).
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/world/Camera.h"
#include "engine/world/Ray.h"
#include "gathering/input/CamDragData.h"
#include "gathering/input/MobileInputHandler.h"

namespace Dravik::Tessel {

class CameraMobileControl : public engine::Component {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    static constexpr int momentumSamplesCount = 5;
    // Each wheel step away from the user shows this much less of the world.
    static constexpr float kWheelZoomStep = 0.9f;

    // Scene settings.
    bool EnableControl = true;
    engine::Ref<engine::Camera> Cam;
    float CamZoomMin = 2;  // orthographic size at rest, world units
    float CamZoomMax = 10;
    float camOverzoomMargin = 0.5f;
    float camOverdragMargin = 0.5f;
    Vec2 boundaryMin{};  // the world rectangle the view must stay in
    Vec2 boundaryMax{};
    engine::Ref<MobileInputHandler> touchInputController;

    // The allowed range of the camera's centre, from ComputeCamBoundaries.
    Vec2 CamPosMin{};
    Vec2 CamPosMax{};
    engine::Plane refPlane{{0, 0, -1}, 0};

    float customZoomSensitivity = 1;
    float dampFactorTimeMultiplier = 2;
    float autoScrollVelocityMax = 60;  // world units per second
    float zoomBackSpringFactor = 20;
    float camFollowFactor = 15;
    float autoScrollDamp = 300;  // world units per second squared
    float dragBackSpringFactor = 10;
    bool IsSmoothingEnabled = true;
    bool isPinchModeExclusive = true;
    Vec3 pinchCenterCurrentLerp{};
    Vec3 pinchCenterCurrent{};

    // Recomputes CamPosMin and CamPosMax from the view and the boundary.
    void ComputeCamBoundaries();
    // The camera's orthographic size; setting it recomputes the boundaries.
    float CamZoom() const;
    void SetCamZoom(float size);

    bool IsPinching() const { return isPinching_; }
    bool IsDragging() const { return isDragging_; }
    bool isStarted() const { return isStarted_; }
    // Glide velocity in world units per second (applied with a minus sign).
    Vec3 cameraScrollVelocity() const { return cameraScrollVelocity_; }
    const std::vector<Vec3>& DragCameraMoveVector() const { return dragCameraMoveVector_; }

    // The point of the world plane under a screen point (pixels, bottom-left origin). A ray that
    // misses the plane logs "fail to raycast"; the point is still formed from it.
    Vec3 ScreenToWorld(Vec2 screen) const;

    std::string typeName() const override { return "CameraMobileControl"; }

protected:
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine ComputeBoundariesNextFrame();
    bool Paused() const;
    Vec3 CameraPosition() const;
    void SetCameraPosition(Vec3 p);
    Vec3 Clamped(Vec3 p) const;
    // Sets the size, then moves the camera so that `anchor` is under `screen` again.
    void ZoomAbout(Vec3 screen, Vec3 anchor, float size);
    void PinchStep(float dt);
    void PositionStep(float dt);
    void ZoomSpringStep(float dt);
    void WheelZoom();

    void InputClick(Vec3 position, bool isDoubleClick, bool isLongTap);
    void DragStart(Vec3 position, bool isLongTap);
    void DragUpdate(Vec3 dragPosStart, Vec3 dragPosCurrent, Vec3 correctionOffset);
    void DragStop(Vec3 dragStopPos, Vec3 dragFinalMomentum);
    void FingerDown(Vec3 position);
    void FingerUp();
    void PinchStart(Vec3 pinchCenter, float pinchDistance);
    void PinchUpdateExtended(CamDragData data);
    void PinchStop();

    std::vector<Vec3> dragCameraMoveVector_;
    float pinchStartCamZoomSize_ = 0;
    float pinchDistanceCurrentLerp_ = 0;
    float pinchDistanceCurrent_ = 0;
    float pinchDistanceStart_ = 0;
    Vec3 pinchStartIntersectionCenter_{};
    Vec3 dragStartCamPos_{};
    Vec3 cameraScrollVelocity_{};
    double timeRealDragStop_ = 0;
    bool isPinching_ = false;
    bool isDragging_ = false;
    Vec3 targetPositionClamped_{};
    bool isStarted_ = false;
    std::vector<int> listenerTokens_;
};

}  // namespace Dravik::Tessel
