#pragma once
// Base of every UI component (graphics, widgets, canvas parts). Adds the notifications the UI
// tree sends on top of the component lifecycle:
//   OnRectTransformDimensionsChange  the rect of this object changed size (not on a plain move)
//   OnCanvasGroupChanged             a CanvasGroup on this object or above changed
// Both arrive synchronously, from the call that made the change.
#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

class UiBehaviour : public Component {
public:
    // The object's RectTransform; null when the object has a plain Transform.
    RectTransform* rectTransformOrNull() const;

    std::string typeName() const override { return "UiBehaviour"; }

    // What the canvas walk needs to know without a cast.
    enum class Kind : unsigned char { Other, Graphic, CanvasGroup, RectMask };
    Kind uiKind() const { return kind_; }

protected:
    explicit UiBehaviour(Kind kind = Kind::Other) : kind_(kind) {}
    friend class RectTransform;
    friend class CanvasGroup;
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnCanvasGroupChanged() {}

private:
    Kind kind_;
};

}  // namespace engine::ui
