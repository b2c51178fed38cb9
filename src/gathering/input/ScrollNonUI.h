#pragma once
// Lets the player drag a world object with the pointer: pressed on its collider, it follows
// the pointer on the axes that are not frozen; released, it tweens its local position back
// into the range of the axis it scrolls on (x when freezeY, y when freezeX). A new press stops
// that tween where it is. The ranges apply to the local position; the drag moves the world one.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventHandlers.h"
#include "engine/world/Camera.h"
#include "gathering/route/FloatMinMax.h"

namespace Dravik::Tessel {

class ScrollNonUI : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
public:
    ScrollNonUI() = default;
    ScrollNonUI(const ScrollNonUI&) = default;

    float tweenBackDuration = 0.3f;  // seconds
    engine::Ease tweenBackEase = engine::Ease::OutQuad;
    bool freezeX = false;
    FloatMinMax xConstraints{};
    bool freezeY = false;
    FloatMinMax yConstraints{};

    bool dragging() const { return dragging_; }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    std::string typeName() const override { return "ScrollNonUI"; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Camera* MainCamera();
    // The pointer on the object's depth, in world units.
    engine::Vec3 PointerWorldPosition();
    void TweenBack();

    engine::Vec3 pointerDisplacement_{};
    float zDisplacement_ = 0;
    bool dragging_ = false;
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace Dravik::Tessel
