#pragma once
// Base of everything the UI draws (images, raw images, text). A graphic draws its object's
// rect when the object is active in the hierarchy and the component is enabled, in hierarchy
// order within its canvas (later siblings on top).
//
// Its colour is `color` times a separate `tint` that transitions use (a button's press tint, a
// toggle's checkmark fade), so a widget's own colour survives them; both are times the alpha of
// the canvas groups above. With raycastTarget, the graphic takes pointer events for its object.
#include "engine/math/Color.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public UiBehaviour {
public:
    Graphic() : UiBehaviour(Kind::Graphic) {}

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    bool raycastTarget = true;

    // The transition multiplier (white when none is running).
    Color tint() const { return tint_; }
    void setTint(Color c);
    // Eases `tint` to `target` over `duration` seconds (real time when ignoreTimeScale);
    // useAlpha false keeps the current tint alpha. Zero duration sets it at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    // Eases only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform& rectTransform() const;
    // The nearest enabled canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;

    // Asks the layout passes to measure this graphic again (its preferred size changed).
    void SetLayoutDirty();
    // Kept for code written against retained-mode UIs: every frame is drawn afresh, so there
    // is nothing to rebuild.
    void SetVerticesDirty() {}
    void SetAllDirty() { SetLayoutDirty(); }

    // Whether the point (local to this rect, y up) hits the graphic; the rect by default.
    virtual bool RaycastLocal(Vec2 local) const;
    // Draws the graphic; `context` maps local space to the screen.
    virtual void Draw(const UiDrawContext& context) const = 0;

    // The colour to draw with: color * tint * canvas-group alpha.
    Color DrawColor(const UiDrawContext& context) const;

    std::string typeName() const override { return "Graphic"; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
};

}  // namespace engine::ui
