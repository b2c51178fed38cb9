/*
 * Moves and zooms an orthographic camera from touch gestures and the mouse wheel. Gesture
 * listeners mostly record targets and flags; LateUpdate then applies them in a fixed order: pinch,
 * wheel, position, zoom spring. Releasing a drag leaves a scroll velocity that PositionStep spends
 * and FixedUpdate brakes. Screen points become world points on a reference plane through the
 * camera's current position and size, so the order of measuring and moving matters. The position
 * limits depend on the view size and are recomputed with each zoom made here.
 */
#include "gathering/input/CameraMobileControl.h"

#include <algorithm>
#include <cmath>

#include "core/foundation/TesselHelper.h"
#include "engine/base/Log.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Dravik::Tessel {
namespace {

using engine::Vec2;
using engine::Vec3;

// A zoom excess smaller than this counts as none, which ends the spring's ever smaller steps.
constexpr float kAboutZero = 1e-5f;

// The share of the remaining way to cover this frame: dt 0.02 at rate 15 gives 0.3. The cap at 1
// keeps a long frame from overshooting the target; without smoothing the target is reached at
// once.
float Fraction(float dt, float rate, bool smooth) {
    return smooth ? std::clamp(dt * rate, 0.f, 1.f) : 1.f;
}

}  // namespace

// --- Camera and plane ---------------------------------------------------------------------

Vec3 CameraMobileControl::CameraPosition() const {
    return Cam ? Cam->transform().position() : Vec3{};
}

void CameraMobileControl::SetCameraPosition(Vec3 p) {
    if (Cam) Cam->transform().setPosition(p);
}

float CameraMobileControl::CamZoom() const {
    return Cam ? Cam->orthographicSize : 0.f;
}

// Size changes go through here so that the position limits follow the new view size.
void CameraMobileControl::SetCamZoom(float size) {
    if (!Cam) return;
    Cam->orthographicSize = size;
    ComputeCamBoundaries();
}

Vec3 CameraMobileControl::ScreenToWorld(Vec2 screen) const {
    if (!Cam) return {};
    const engine::Ray ray = Cam->ScreenPointToRay(screen);
    float enter = 0;
    if (!refPlane.Raycast(ray, enter)) engine::Log::Error("fail to raycast");
    return ray.GetPoint(enter);
}

// The upper limit is raised to at least the lower one because std::clamp is undefined for a
// reversed range. Depth passes through unchanged.
Vec3 CameraMobileControl::Clamped(Vec3 p) const {
    return {std::clamp(p.x, CamPosMin.x, std::max(CamPosMin.x, CamPosMax.x)),
            std::clamp(p.y, CamPosMin.y, std::max(CamPosMin.y, CamPosMax.y)), p.z};
}

void CameraMobileControl::ComputeCamBoundaries() {
    if (!Cam) return;
    const Vec3 position = CameraPosition();
    float enter = 0;
    // Cast along the z axis, so the hit has the camera's own x and y and the limits below apply
    // directly to its position.
    const engine::Ray ahead{position, {0, 0, 1}};
    refPlane.Raycast(ahead, enter);
    const Vec3 c = ahead.GetPoint(enter);

    const Vec2 size = Cam->screenSize();
    const Vec3 edges[4] = {ScreenToWorld({size.x, size.y / 2}), ScreenToWorld({0, size.y / 2}),
                           ScreenToWorld({size.x / 2, size.y}), ScreenToWorld({size.x / 2, 0})};
    Vec2 lo{edges[0].x, edges[0].y}, hi = lo;
    for (const Vec3& e : edges) {
        lo = {std::min(lo.x, e.x), std::min(lo.y, e.y)};
        hi = {std::max(hi.x, e.x), std::max(hi.y, e.y)};
    }
    // Each limit is the boundary's side moved inwards by the view's reach on that side. With a
    // boundary of -10 to 10 and a view reaching 4 each way, the camera may go from -6 to 6.
    CamPosMin = Vec2{c.x - lo.x, c.y - lo.y} + boundaryMin;
    CamPosMax = Vec2{c.x - hi.x, c.y - hi.y} + boundaryMax;

    // A view wider than the boundary may only sway about the boundary's middle.
    auto collapse = [&](float& min, float& max) {
        // Also catches a reversed range: 3 to -3 with margin 1 becomes -1 to 1. Afterwards the two
        // spring zones in PositionStep can meet but not overlap.
        if (max - min >= 2 * camOverdragMargin) return;
        const float middle = (min + max) / 2;
        min = middle - camOverdragMargin;
        max = middle + camOverdragMargin;
    };
    collapse(CamPosMin.x, CamPosMax.x);
    collapse(CamPosMin.y, CamPosMax.y);
}

// --- Lifecycle ----------------------------------------------------------------------------

void CameraMobileControl::Start() {
    if (!Cam) Cam = GetComponent<engine::Camera>();
    if (!Cam) Cam = engine::Camera::main();
    if (MobileInputHandler* input = touchInputController.get()) {
        // OnDestroy removes these by index, so the order here and the count there must change
        // together.
        listenerTokens_ = {
            input->OnInputClick.AddListener(*this, &CameraMobileControl::InputClick),
            input->OnDragStart.AddListener(*this, &CameraMobileControl::DragStart),
            input->OnDragUpdate.AddListener(*this, &CameraMobileControl::DragUpdate),
            input->OnDragStop.AddListener(*this, &CameraMobileControl::DragStop),
            input->OnFingerDown.AddListener(*this, &CameraMobileControl::FingerDown),
            input->OnFingerUp.AddListener(*this, &CameraMobileControl::FingerUp),
            input->OnPinchStart.AddListener(*this, &CameraMobileControl::PinchStart),
            input->OnPinchUpdateExtended.AddListener(*this,
                                                     &CameraMobileControl::PinchUpdateExtended),
            input->OnPinchStop.AddListener(*this, &CameraMobileControl::PinchStop),
        };
    } else {
        engine::Log::Warning("CameraMobileControl: no touch input controller; gestures do nothing");
    }
    isStarted_ = true;
    StartRoutine(ComputeBoundariesNextFrame());
}

// Until this runs, or a zoom sets the size, the limits keep their initial values.
engine::Routine CameraMobileControl::ComputeBoundariesNextFrame() {
    co_await engine::NextFrame();
    ComputeCamBoundaries();
}

void CameraMobileControl::OnDestroy() {
    MobileInputHandler* input = touchInputController.get();
    if (!isStarted_ || !input || listenerTokens_.size() != 9) return;
    const auto& t = listenerTokens_;
    input->OnInputClick.RemoveListener(t[0]);
    input->OnDragStart.RemoveListener(t[1]);
    input->OnDragUpdate.RemoveListener(t[2]);
    input->OnDragStop.RemoveListener(t[3]);
    input->OnFingerDown.RemoveListener(t[4]);
    input->OnFingerUp.RemoveListener(t[5]);
    input->OnPinchStart.RemoveListener(t[6]);
    input->OnPinchUpdateExtended.RemoveListener(t[7]);
    input->OnPinchStop.RemoveListener(t[8]);
    listenerTokens_.clear();
}

// Stops only the per-frame steps. The gesture listeners do not ask, so a drag that ends over an
// interface object still clears its flag.
bool CameraMobileControl::Paused() const {
    return !EnableControl || !Cam || Helper::IsPointerOverGameObject();
}

// --- Gestures -----------------------------------------------------------------------------

void CameraMobileControl::InputClick(Vec3, bool, bool) {}

// A touch halts the glide left from an earlier drag.
void CameraMobileControl::FingerDown(Vec3) {
    cameraScrollVelocity_ = {};
}

void CameraMobileControl::FingerUp() {}

void CameraMobileControl::DragStart(Vec3, bool) {
    cameraScrollVelocity_ = {};
    dragStartCamPos_ = targetPositionClamped_ = CameraPosition();
    isDragging_ = true;
    dragCameraMoveVector_.clear();
}

// Measures the whole drag from its start, not from the last frame, so errors do not add up. The
// camera goes against the finger: started at x 5 with a drag of 2 to the right, it aims for 3, and
// the world seems to follow the finger. PositionStep makes the move.
void CameraMobileControl::DragUpdate(Vec3 dragPosStart, Vec3 dragPosCurrent,
                                     Vec3 correctionOffset) {
    const Vec3 current = dragPosCurrent + correctionOffset;
    const Vec3 drag =
        ScreenToWorld({current.x, current.y}) - ScreenToWorld({dragPosStart.x, dragPosStart.y});
    const Vec3 target = dragStartCamPos_ - drag;
    targetPositionClamped_ = Clamped({target.x, target.y, dragStartCamPos_.z});
}

// Averages the recent samples into the glide's velocity; without samples it stays zero.
void CameraMobileControl::DragStop(Vec3, Vec3) {
    Vec3 velocity{};
    for (const Vec3& sample : dragCameraMoveVector_)
        velocity += sample;
    if (!dragCameraMoveVector_.empty())
        velocity = velocity / static_cast<float>(dragCameraMoveVector_.size());
    const float speed = velocity.Length();
    // Scales the whole vector to keep its direction: (6, 8) under a maximum of 5 becomes (3, 4).
    if (speed >= autoScrollVelocityMax) velocity = velocity * (autoScrollVelocityMax / speed);
    cameraScrollVelocity_ = velocity;
    timeRealDragStop_ = engine::Time::realtimeSinceStartup();
    dragCameraMoveVector_.clear();
    isDragging_ = false;
}

// The smoothed values start equal to their targets, so the first step does not jump. The world
// point under the fingers is stored as the anchor that the zoom holds in place.
void CameraMobileControl::PinchStart(Vec3 pinchCenter, float pinchDistance) {
    pinchStartCamZoomSize_ = CamZoom();
    pinchStartIntersectionCenter_ = ScreenToWorld({pinchCenter.x, pinchCenter.y});
    pinchCenterCurrentLerp = pinchCenterCurrent = pinchCenter;
    pinchDistanceCurrentLerp_ = pinchDistanceCurrent_ = pinchDistanceStart_ = pinchDistance;
    // Drops an older drag's target, which PositionStep would otherwise pull towards.
    targetPositionClamped_ = CameraPosition();
    isPinching_ = true;
}

void CameraMobileControl::PinchUpdateExtended(CamDragData data) {
    // Following the centre lets a pinch also pan; otherwise the zoom stays about the place where
    // it began.
    if (isPinchModeExclusive) pinchCenterCurrent = data.pinchCenter;
    pinchDistanceCurrent_ = data.pinchDistance;
}

void CameraMobileControl::PinchStop() {
    isPinching_ = false;
    // Samples gathered while pinching must not count towards a later release.
    dragCameraMoveVector_.clear();
}

// --- Per frame ----------------------------------------------------------------------------

void CameraMobileControl::ZoomAbout(Vec3 screen, Vec3 anchor, float size) {
    // The size comes first, as the point under the fingers must be measured in the new view. If
    // the anchor was at x 10 and 12 now lies there, the camera moves by -2. Near a limit the clamp
    // may cut this short.
    SetCamZoom(size);
    const Vec3 under = ScreenToWorld({screen.x, screen.y});
    const Vec3 moved = Clamped(CameraPosition() - (under - anchor));
    const Vec3 position = CameraPosition();
    SetCameraPosition({moved.x, moved.y, position.z});
    targetPositionClamped_ = CameraPosition();
}

void CameraMobileControl::PinchStep(float dt) {
    const float t = Fraction(dt, camFollowFactor, IsSmoothingEnabled);
    pinchDistanceCurrentLerp_ += (pinchDistanceCurrent_ - pinchDistanceCurrentLerp_) * t;
    pinchCenterCurrentLerp = Vec3::Lerp(pinchCenterCurrentLerp, pinchCenterCurrent, t);
    // Scales the change in distance, not the distance itself. The floor matters when fingers close
    // at high sensitivity: 0.4 to 0.1 at sensitivity 2 would give -0.2.
    const float d =
        std::max(pinchDistanceStart_ +
                     (pinchDistanceCurrentLerp_ - pinchDistanceStart_) * customZoomSensitivity,
                 0.0001f);
    // Spreading the fingers shrinks the view: size 8 with the distance going from 0.2 to 0.4
    // becomes 4. The margins let a pinch pass the zoom range for a while; ZoomSpringStep brings it
    // back.
    const float size = std::clamp(pinchStartCamZoomSize_ * pinchDistanceStart_ / d,
                                  CamZoomMin - camOverzoomMargin, CamZoomMax + camOverzoomMargin);
    ZoomAbout(pinchCenterCurrentLerp, pinchStartIntersectionCenter_, size);
}

void CameraMobileControl::PositionStep(float dt) {
    if (isDragging_ || isPinching_) {
        const Vec3 old = CameraPosition();
        const Vec3 next = Vec3::Lerp(old, targetPositionClamped_,
                                     Fraction(dt, camFollowFactor, IsSmoothingEnabled));
        SetCameraPosition(next);
        // A frame of no time says nothing about speed.
        if (dt > 0) {
            // Old minus new, so the velocity points against the camera's motion; the glide below
            // subtracts it for that reason.
            dragCameraMoveVector_.push_back((old - next) / dt);
            // Drops the oldest samples, so a release reflects only the last frames of the drag.
            while (dragCameraMoveVector_.size() > static_cast<size_t>(momentumSamplesCount))
                dragCameraMoveVector_.erase(dragCameraMoveVector_.begin());
        }
    }
    Vec3 p = CameraPosition();
    p.x -= cameraScrollVelocity_.x * dt;
    p.y -= cameraScrollVelocity_.y * dt;
    if (!isDragging_ && !isPinching_) {
        // Pulls back to a line one margin inside the limit. With minimum -6, margin 1, factor 10
        // and dt 0.02, a camera at -5.8 moves 0.16 towards -5. Only this axis loses its velocity,
        // so a glide along the border goes on.
        auto spring = [&](float& value, float min, float max, float& velocity) {
            float pull = 0;
            if (value < min + camOverdragMargin) {
                pull = (min + camOverdragMargin) - value;
                velocity = 0;
            } else if (value > max - camOverdragMargin) {
                pull = (max - camOverdragMargin) - value;
                velocity = 0;
            }
            if (pull != 0) value += pull * dragBackSpringFactor * dt;
        };
        spring(p.x, CamPosMin.x, CamPosMax.x, cameraScrollVelocity_.x);
        spring(p.y, CamPosMin.y, CamPosMax.y, cameraScrollVelocity_.y);
    }
    SetCameraPosition(Clamped(p));
}

// The excess is signed, so one formula serves both ends: with a share of 0.1, size 12 over a
// maximum of 10 goes to 11.8, and 3 under a minimum of 4 to 3.1.
void CameraMobileControl::ZoomSpringStep(float dt) {
    const float size = CamZoom();
    float diff = 0;
    if (size > CamZoomMax) {
        diff = size - CamZoomMax;
    } else if (size < CamZoomMin) {
        diff = size - CamZoomMin;
    }
    if (std::fabs(diff) < kAboutZero) return;
    SetCamZoom(size - diff * std::clamp(zoomBackSpringFactor * dt, 0.f, 1.f));
}

void CameraMobileControl::WheelZoom() {
    const float steps = engine::Input::mouseScrollDelta().y;
    if (steps == 0 || isPinching_) return;
    const Vec2 pointer = engine::Input::mousePosition();
    const Vec3 screen{pointer.x, pointer.y, 0};
    // Taken before the size changes; afterwards the pointer would be over another world point.
    const Vec3 anchor = ScreenToWorld(pointer);
    // Steps multiply, so equal turns back and forth cancel out within the range. No margin is
    // allowed here, so the wheel leaves nothing to spring back.
    const float size =
        std::clamp(CamZoom() * std::pow(kWheelZoomStep, steps), CamZoomMin, CamZoomMax);
    cameraScrollVelocity_ = {};
    ZoomAbout(screen, anchor, size);
}

void CameraMobileControl::LateUpdate() {
    if (Paused()) return;
    const float dt = engine::Time::deltaTime();
    // Runs before PositionStep because it resets the follow target to the zoomed position.
    if (isPinching_) PinchStep(dt);
    WheelZoom();
    PositionStep(dt);
    if (!isPinching_ && !isDragging_) ZoomSpringStep(dt);
}

void CameraMobileControl::FixedUpdate() {
    if (Paused()) return;
    const float speed = cameraScrollVelocity_.Length();
    if (speed <= 0) return;
    const double now = engine::Time::realtimeSinceStartup();
    // Braking grows from nothing after release: with multiplier 2 it is at half strength after
    // 0.25 seconds and full after 0.5.
    const float ramp = std::clamp(
        static_cast<float>(now - timeRealDragStop_) * dampFactorTimeMultiplier, 0.f, 1.f);
    const float brake = ramp * autoScrollDamp * engine::Time::fixedDeltaTime();
    // A brake as large as the speed stops the glide instead of reversing it. Otherwise the
    // direction is kept: speed 10 with brake 3 leaves 7.
    if (brake >= speed) {
        cameraScrollVelocity_ = {};
    } else {
        cameraScrollVelocity_ -= cameraScrollVelocity_ * (brake / speed);
    }
}

}  // namespace Dravik::Tessel
