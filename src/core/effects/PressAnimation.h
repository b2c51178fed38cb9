#pragma once
// The springy press of a control (a button or a toggle) on the same object: while a finger is
// down on it and it is interactable it shrinks to 1 - `scaleAdd`; when the finger lifts or
// leaves it springs back, each tween `timeScale` seconds with an elastic ease-out. The tweens
// run in real time, so the feedback is the same while the game is paused.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

class PressAnimationBase : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler,
                           public engine::ui::IPointerExitHandler {
public:
    PressAnimationBase() = default;
    PressAnimationBase(const PressAnimationBase&) = default;

    float scaleAdd = 0.05f;
    float timeScale = 1.5f;  // seconds of each scale tween
    engine::Ref<engine::ui::RectTransform> thisRect;
    engine::Vec3 originScale{1, 1, 1};
    engine::Vec3 targetScale{0.95f, 0.95f, 0.95f};
    bool isClicked = false;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    virtual engine::ui::Selectable* control() const = 0;

private:
    void Release();
    void ScaleTo(engine::Vec3 scale);
};

template <class TControl>
class PressAnimation : public PressAnimationBase {
public:
    engine::Ref<TControl> btnClick;

protected:
    void Awake() override {
        if (auto* found = GetComponent<TControl>()) btnClick = found;
        PressAnimationBase::Awake();
    }
    engine::ui::Selectable* control() const override { return btnClick.get(); }
};
