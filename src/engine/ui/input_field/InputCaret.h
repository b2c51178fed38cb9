#pragma once
// The blinking caret of an InputField: a thin bar over the field's text label, drawn while the
// field is being edited. The field makes it as a child of its label.
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class InputField;

class InputCaret : public Graphic {
public:
    InputCaret() { raycastTarget = false; }

    Ref<InputField> field;

    void Draw(const UiDrawContext& context) const override;
    bool RaycastLocal(Vec2) const override { return false; }

    std::string typeName() const override { return "InputCaret"; }
};

}  // namespace engine::ui
