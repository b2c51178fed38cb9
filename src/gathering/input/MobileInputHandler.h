#pragma once
// Turns the touches into gestures once per frame: tap (with double and long tap), drag with its
// final momentum, and two-finger pinch. Thresholds are in real seconds and fractions of the
// screen, so they hold on any resolution. A frame with the pointer over the UI is skipped
// whole: every flag and sample stays as it was.
//
// A press becomes a drag by travel or by a long hold; any state becomes a pinch when exactly
// two touches are down; the finger left after a pinch carries on as a drag. A tap is reported
// only when no drag or pinch happened since the first finger touched down, until every finger
// has lifted. Events are raised synchronously inside Update; all positions are screen pixels.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"
#include "gathering/input/CamDragData.h"

namespace Dravik::Tessel {

class MobileInputHandler : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    static constexpr float dragDurationThreshold = 0.01f;  // seconds before travel may drag
    static constexpr int momentumSamplesCount = 5;

    // Settings.
    float clickDurationThreshold = 0.7f;        // seconds: longer is a long tap
    float doubleclickDurationThreshold = 0.5f;  // seconds between clicks of a double click
    float tiltMoveDotTreshold = 0.7f;
    float tiltHorizontalDotThreshold = 0.5f;
    float dragStartDistanceThresholdRelative = 0.05f;  // screen fractions of travel
    bool longTapStartsDrag = true;

    // The average of all touches.
    engine::ui::UiEvent<Vec3> OnFingerDown;
    engine::ui::UiEvent<> OnFingerUp;
    // clickPosition, isDoubleClick, isLongTap.
    engine::ui::UiEvent<Vec3, bool, bool> OnInputClick;
    // 0..1 of the long-tap time while one finger is held before a drag.
    engine::ui::UiEvent<float> OnLongTapProgress;
    // pos, isLongTap.
    engine::ui::UiEvent<Vec3, bool> OnDragStart;
    // dragPosStart, dragPosCurrent, correctionOffset.
    engine::ui::UiEvent<Vec3, Vec3, Vec3> OnDragUpdate;
    // dragStopPos, dragFinalMomentum.
    engine::ui::UiEvent<Vec3, Vec3> OnDragStop;
    // pinchCenter, pinchDistance.
    engine::ui::UiEvent<Vec3, float> OnPinchStart;
    // pinchCenter, pinchDistance, pinchStartDistance.
    engine::ui::UiEvent<Vec3, float, float> OnPinchUpdate;
    engine::ui::UiEvent<CamDragData> OnPinchUpdateExtended;
    engine::ui::UiEvent<> OnPinchStop;

    const std::vector<Vec3>& DragFinalMomentumVector() const { return dragFinalMomentumVector_; }
    bool LongTapStartsDrag() const { return longTapStartsDrag; }
    bool IsInputOnLockedArea() const { return isInputOnLockedArea_; }
    void SetIsInputOnLockedArea(bool locked) { isInputOnLockedArea_ = locked; }
    // For a UI element's pointer-down: input that began there is ignored until all fingers lift.
    void OnEventTriggerPointerDown(const engine::ui::PointerEventData& eventData);

    // Relative measures of two screen positions (W and H the screen size in pixels).
    static float RelativeDragDistance(Vec3 a, Vec3 b);
    static float RelativePinchDistance(Vec3 a, Vec3 b);

    std::string typeName() const override { return "MobileInputHandler"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void DragStart(Vec3 position, bool isLongTap);
    void DragUpdate(Vec3 position);
    void DragStop(Vec3 position);
    void PinchStart();
    void PinchUpdate();

    float lastFingerDownTimeReal_ = 0;
    float lastClickTimeReal_ = 0;
    bool wasFingerDownLastFrame_ = false;
    Vec3 lastFinger0DownPos_{};
    bool isDragging_ = false;
    Vec3 dragStartPos_{};
    Vec3 dragStartOffset_{};
    std::vector<Vec3> dragFinalMomentumVector_;
    float pinchStartDistance_ = 1;
    std::vector<Vec3> pinchStartPositions_{Vec3{}, Vec3{}};
    std::vector<Vec3> touchPositionLastFrame_{Vec3{}, Vec3{}};
    Vec3 pinchVectorLastFrame_{};
    float totalFingerMovement_ = 0;
    bool wasDraggingLastFrame_ = false;
    bool wasPinchingLastFrame_ = false;
    bool isPinching_ = false;
    bool isInputOnLockedArea_ = false;
    float timeSinceDragStart_ = 0;
    bool isClickPrevented_ = false;
    bool isFingerDown_ = false;
};

}  // namespace Dravik::Tessel
