/*
 * Runs the gesture recogniser from a single Update: it reads the touches, lets a pinch claim the
 * frame first, then tries drag and tap, and last stores what the next frame compares against.
 * Presses and releases are found by comparing the current touches with flags saved a frame
 * earlier, so those flags and the saved finger position must change only after the gesture steps
 * have read them. The private helpers raise the drag and pinch events and keep the running figures
 * behind them, such as momentum samples and last finger positions.
 */
#include "gathering/input/MobileInputHandler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/foundation/TesselHelper.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"
#include "gathering/input/TouchStatic.h"

namespace Dravik::Tessel {
namespace {

using engine::Vec3;

constexpr float kAboutZero = 1e-5f;

float ScreenW() {
    return static_cast<float>(engine::Screen::width());
}
float ScreenH() {
    return static_cast<float>(engine::Screen::height());
}

// A vector too short to have a direction gives zero, so a resting finger cannot pass the tilt
// thresholds in PinchUpdate.
Vec3 Normalized(Vec3 v) {
    const float length = v.Length();
    return length > kAboutZero ? v / length : Vec3{};
}

// Unsigned angle between two vectors in degrees; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = a.Length() * b.Length();
    if (lengths < 1e-12f) return 0;
    // Rounding can push the cosine just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / lengths, -1.f, 1.f);
    return std::acos(cosine) * 180.f / std::numbers::pi_v<float>;
}

}  // namespace

// Each axis is divided by its own screen size: on a 1000 by 2000 screen, 50 pixels sideways count
// 0.05 but 50 pixels upwards only 0.025.
float MobileInputHandler::RelativeDragDistance(Vec3 a, Vec3 b) {
    const engine::Vec2 d{(a.x - b.x) / ScreenW(), (a.y - b.y) / ScreenH()};
    return d.Length();
}

float MobileInputHandler::RelativePinchDistance(Vec3 a, Vec3 b) {
    const float dx = std::fabs(a.x - b.x) / ScreenW();
    const float dy = std::fabs(a.y - b.y) / ScreenH();
    return std::sqrt(dx * dx + dy * dy);
}

void MobileInputHandler::OnEventTriggerPointerDown(const engine::ui::PointerEventData&) {
    isInputOnLockedArea_ = true;
}

void MobileInputHandler::Awake() {
    lastFingerDownTimeReal_ = 0;
    lastClickTimeReal_ = 0;
    lastFinger0DownPos_ = {};
    dragStartPos_ = {};
    dragFinalMomentumVector_.clear();
    pinchStartPositions_ = {Vec3{}, Vec3{}};
    touchPositionLastFrame_ = {Vec3{}, Vec3{}};
    pinchStartDistance_ = 1;
    wasFingerDownLastFrame_ = isDragging_ = wasDraggingLastFrame_ = wasPinchingLastFrame_ = false;
    isPinching_ = isInputOnLockedArea_ = isClickPrevented_ = isFingerDown_ = false;
}

void MobileInputHandler::Update() {
    // 1. Nothing happens over the UI, not even the bookkeeping.
    if (Helper::IsPointerOverGameObject()) return;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    const int touchCount = TouchStatic::TouchCount();
    const bool fingerDown = touchCount > 0;
    const Vec3 touch0 = fingerDown ? TouchStatic::Touch0()->Position : Vec3{};

    // 2. Input that began on a locked area waits for every finger to lift.
    bool toMomentum = false;
    // The lock drops only in a frame without touches. Until then the jump to the momentum step
    // bypasses pinch, drag and tap.
    if (!fingerDown) {
        isInputOnLockedArea_ = false;
    } else if (isInputOnLockedArea_) {
        toMomentum = true;
    }

    // 3 and 4. Pinch.
    if (!toMomentum) {
        // A third finger keeps the pinch alive but pauses its updates. When fewer than two remain,
        // the pinch stops and control falls through, so step 5 can start a drag in the same frame;
        // the offset is cleared because that drag needs no correction.
        if (isPinching_) {
            if (touchCount < 2) {
                dragStartOffset_ = {};
                OnPinchStop.Invoke();
                isPinching_ = false;
            } else if (touchCount == 2) {
                PinchUpdate();
            }
        } else if (touchCount == 2) {
            PinchStart();
            isPinching_ = true;
            toMomentum = true;
        }
        if (isPinching_) toMomentum = true;
    }

    // Keeps the first frame of a resumed drag out of the momentum. If the finger at x 200 lifts
    // and the one at 600 stays, the sample would be a jump of 400 pixels that no finger made.
    bool resumedAfterPinch = false;
    if (!toMomentum) {
        // 5. The finger left after a pinch carries on as a drag.
        if (wasPinchingLastFrame_ && fingerDown) {
            isDragging_ = true;
            dragStartPos_ = touch0;
            DragStart(dragStartPos_, false);
            resumedAfterPinch = true;
        }
        // 6. A press becomes a drag by travel or by a long hold.
        if (!wasPinchingLastFrame_ && wasFingerDownLastFrame_ && fingerDown && !isDragging_) {
            const float distance = RelativeDragDistance(dragStartPos_, touch0);
            const float held = now - lastFingerDownTimeReal_;
            // A threshold of about zero reports no progress instead of dividing by it. Otherwise
            // 0.35 s of a 0.7 s threshold reports 0.5.
            const float progress = std::fabs(clickDurationThreshold) < kAboutZero
                                       ? 0.f
                                       : std::clamp(held / clickDurationThreshold, 0.f, 1.f);
            OnLongTapProgress.Invoke(progress);
            const bool travelled =
                held >= dragDurationThreshold && distance >= dragStartDistanceThresholdRelative;
            const bool longHold = longTapStartsDrag && held > clickDurationThreshold;
            if (travelled || longHold) {
                isDragging_ = true;
                // The drag starts at the finger's last saved position, not at the press. Pressed
                // at x 100 and last seen at 150, it starts at 150 with an offset of 50, which
                // DragUpdate feeds in gradually. The offset must be taken before dragStartPos_ is
                // overwritten.
                dragStartOffset_ = lastFinger0DownPos_ - dragStartPos_;
                dragStartPos_ = lastFinger0DownPos_;
                DragStart(dragStartPos_, held > clickDurationThreshold);
            }
        }
        // 7. Drag update and stop.
        if (isDragging_) {
            if (fingerDown) {
                DragUpdate(touch0);
            } else {
                // No touch is left to read here, so the stop reports the last position saved while
                // the finger was down.
                isDragging_ = false;
                DragStop(lastFinger0DownPos_);
            }
        }
        // 8. Taps.
        if (!isPinching_ && !isDragging_ && !wasPinchingLastFrame_ && !wasDraggingLastFrame_ &&
            !isClickPrevented_) {
            if (fingerDown && !wasFingerDownLastFrame_) {
                lastFingerDownTimeReal_ = now;
                dragStartPos_ = touch0;
                isFingerDown_ = true;
                const engine::Vec2 average = TouchStatic::AverageTouchPos();
                OnFingerDown.Invoke({average.x, average.y, 0});
            } else if (!fingerDown && wasFingerDownLastFrame_) {
                // Measured from the previous click's release. Clicks at 1.0, 1.3 and 1.6 s give
                // one single and then two double clicks, because each click restarts the interval.
                const bool isDoubleClick = now - lastClickTimeReal_ < doubleclickDurationThreshold;
                const bool isLongTap = now - lastFingerDownTimeReal_ > clickDurationThreshold;
                OnInputClick.Invoke(lastFinger0DownPos_, isDoubleClick, isLongTap);
                lastClickTimeReal_ = now;
            }
        }
    }

    // 9. Momentum samples.
    if (isDragging_ && fingerDown && !resumedAfterPinch) {
        // Pixels moved since the previous frame. This must precede the bookkeeping below, which
        // would make the difference zero. Only the newest samples are kept, so the momentum
        // reflects the end of the drag.
        dragFinalMomentumVector_.push_back(touch0 - lastFinger0DownPos_);
        while (dragFinalMomentumVector_.size() > static_cast<size_t>(momentumSamplesCount))
            dragFinalMomentumVector_.erase(dragFinalMomentumVector_.begin());
    }

    // 10. Bookkeeping.
    if (!isInputOnLockedArea_) wasFingerDownLastFrame_ = fingerDown;
    if (wasFingerDownLastFrame_ && fingerDown) lastFinger0DownPos_ = touch0;
    wasDraggingLastFrame_ = isDragging_;
    wasPinchingLastFrame_ = isPinching_;

    // 11. A screen free of touches.
    if (touchCount == 0) {
        // Cleared after the tap step, so the release that ends a drag or pinch is still barred
        // from counting as a click. OnFingerUp is raised only to match an earlier OnFingerDown.
        isClickPrevented_ = false;
        if (isFingerDown_) {
            isFingerDown_ = false;
            OnFingerUp.Invoke();
        }
    }
}

void MobileInputHandler::DragStart(Vec3 position, bool isLongTap) {
    OnDragStart.Invoke(position, isLongTap);
    timeSinceDragStart_ = 0;
    isClickPrevented_ = true;
    dragFinalMomentumVector_.clear();
}

void MobileInputHandler::DragUpdate(Vec3 position) {
    if (OnDragUpdate.listenerCount() == 0) return;
    timeSinceDragStart_ += engine::Time::deltaTime();
    // The correction grows to its full size over 0.1 s, so the view does not jump: an offset of 50
    // pixels contributes 25 after 0.05 s. The time advances only while there are listeners.
    const Vec3 correction = dragStartOffset_ * std::clamp(timeSinceDragStart_ * 10, 0.f, 1.f);
    OnDragUpdate.Invoke(dragStartPos_, position, correction);
}

void MobileInputHandler::DragStop(Vec3 position) {
    if (OnDragStop.listenerCount() > 0) {
        Vec3 mean{};
        for (const Vec3& sample : dragFinalMomentumVector_)
            mean += sample;
        // The mean is in pixels per frame, not per second: samples of 10, 20 and 30 give 20.
        // Without samples it stays zero.
        if (!dragFinalMomentumVector_.empty())
            mean = mean / static_cast<float>(dragFinalMomentumVector_.size());
        OnDragStop.Invoke(position, mean);
    }
    dragFinalMomentumVector_.clear();
}

// Needs two touches, which Update checks first. The positions and vector saved here are the
// baseline for the first PinchUpdate, a later frame.
void MobileInputHandler::PinchStart() {
    const auto touches = TouchStatic::Touches();
    const Vec3 t0 = touches[0].Position, t1 = touches[1].Position;
    pinchStartPositions_ = {t0, t1};
    touchPositionLastFrame_ = {t0, t1};
    pinchStartDistance_ = RelativePinchDistance(t0, t1);
    OnPinchStart.Invoke((t0 + t1) * 0.5f, pinchStartDistance_);
    isClickPrevented_ = true;
    totalFingerMovement_ = 0;
    pinchVectorLastFrame_ = t1 - t0;
}

void MobileInputHandler::PinchUpdate() {
    const auto touches = TouchStatic::Touches();
    const Vec3 t0 = touches[0].Position, t1 = touches[1].Position;
    const float distance = RelativePinchDistance(t0, t1);
    const Vec3 vector = t1 - t0;

    float angle = 0;
    if ((vector - pinchVectorLastFrame_).Length() > kAboutZero) {
        angle = AngleBetween(pinchVectorLastFrame_, vector);
        const float crossZ =
            pinchVectorLastFrame_.x * vector.y - pinchVectorLastFrame_.y * vector.x;
        // Positive means counterclockwise with y up: turning from (100, 0) to (0, 100) gives a
        // cross product of 10000 and an angle of +90 degrees.
        if (crossZ < 0) angle = -angle;
    }
    const float lengthChange = std::fabs(pinchVectorLastFrame_.Length() - vector.Length());
    // Degrees per pixel of change in finger spacing: 6 degrees over 3 pixels gives 2. A turn at
    // constant spacing gives 0 rather than a division by zero.
    const float normalizedAngle = lengthChange < kAboutZero ? 0.f : angle / lengthChange;

    const Vec3 last0 = touchPositionLastFrame_[0], last1 = touchPositionLastFrame_[1];
    const Vec3 m0{(t0.x - last0.x) / ScreenW(), (t0.y - last0.y) / ScreenH(), 0};
    const Vec3 m1{(t1.x - last1.x) / ScreenW(), (t1.y - last1.y) / ScreenH(), 0};

    const float d0 = Normalized(m0).y, d1 = Normalized(m1).y;
    const float h = Normalized(vector).x;
    const bool sameSign = (d0 >= 0) == (d1 >= 0);
    float tilt = 0;
    // Tilt needs both fingers moving steeply in the same vertical direction while lying roughly
    // side by side. Upward moves of 0.02 and 0.04 of the screen height then give 0.03.
    if (sameSign && std::fabs(d0) > tiltMoveDotTreshold && std::fabs(d1) > tiltMoveDotTreshold &&
        std::fabs(h) >= tiltHorizontalDotThreshold) {
        tilt = (m0.y + m1.y) / 2;
    }
    totalFingerMovement_ += m0.Length() + m1.Length();

    const Vec3 center = (t0 + t1) * 0.5f;
    OnPinchUpdate.Invoke(center, distance, pinchStartDistance_);
    CamDragData data;
    data.pinchCenter = center;
    data.pinchDistance = distance;
    data.pinchStartDistance = pinchStartDistance_;
    data.pinchAngleDelta = angle;
    data.pinchAngleDeltaNormalized = normalizedAngle;
    data.pinchTiltDelta = tilt;
    data.pinchTotalFingerMovement = totalFingerMovement_;
    OnPinchUpdateExtended.Invoke(data);

    // Saved last, since the angle, spacing and movement above are all measured against the
    // previous update.
    pinchVectorLastFrame_ = vector;
    touchPositionLastFrame_ = {t0, t1};
}

}  // namespace Dravik::Tessel
