#pragma once
// Base of the popups: a panel (`box`) that opens over a dimming background with a scale-and-fade
// and closes with the close sound. Motion follows the game's time scale.
//   Show  box scale 0.5 -> 1, box and background opacity 0 -> 1, 0.3 s, circular ease-out
//   Hide  close sound; box scale -> 0.5 and box opacity -> 0, 0.3 s, circular ease-out; the
//         background goes at once, the popup's object when the scale-down completes
// Each starts by killing the running tweens of the box and the background without completing
// them, so a popup shown again while it is closing stays open.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class UIBasePopup : public engine::Component {
public:
    static constexpr float kDuration = 0.3f;
    static constexpr float kHiddenScale = 0.5f;

    engine::Ref<engine::ui::RectTransform> box;
    engine::Ref<engine::ui::CanvasGroup> csGroupBox;
    // On its own object.
    engine::Ref<engine::ui::CanvasGroup> csGroupBg;
    bool isShow = false;

    virtual void Show();
    virtual void Hide();
    bool IsShow() const { return isShow; }

    std::string typeName() const override { return "UIBasePopup"; }

protected:
    void Awake() override;
    // A popup switched off with its parent switches its own object off, so it is closed when
    // the parent comes back.
    void OnDisable() override;

private:
    void KillMotion();
};
