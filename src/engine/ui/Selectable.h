#pragma once
// Base of the interactive widgets: the interactable flag and the visual transition between
// the states normal, highlighted (pointer over), pressed, selected (keyboard focus) and
// disabled (not interactable, by its own flag or a CanvasGroup above).
//   ColorTint   tints the target graphic by `colors` (fading over colors.fadeDuration, real
//               time), leaving the graphic's own colour as it is
//   SpriteSwap  shows the sprite of `spriteState` for the state on the target image
// The target graphic defaults to a Graphic on the same object.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Image;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds
};

struct SpriteState {
    std::shared_ptr<const Sprite> highlightedSprite;
    std::shared_ptr<const Sprite> pressedSprite;
    std::shared_ptr<const Sprite> selectedSprite;
    std::shared_ptr<const Sprite> disabledSprite;
};

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Its own flag and every CanvasGroup above allow interaction.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* graphic);
    // The target graphic when it is an Image.
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool IsPressed() const;
    bool IsHighlighted() const;
    // Gives this widget the keyboard focus.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    std::string typeName() const override { return "Selectable"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnParentChanged() override;
    // Shows `state`; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    void UpdateGroupsAllow();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool groupsAllow_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    std::shared_ptr<const Sprite> normalSprite_;
    bool normalSpriteKnown_ = false;
};

}  // namespace engine::ui
