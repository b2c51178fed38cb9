/*
 * Fills the caret bar at the place its InputField measures, and draws nothing when the field is
 * gone, its caret is hidden, or the bar is empty or fully transparent.
 */
#include "engine/ui/input_field/InputCaret.h"

#include "engine/render/Renderer.h"
#include "engine/ui/input_field/InputField.h"

namespace engine::ui {

void InputCaret::Draw(const UiDrawContext& context) const {
    const InputField* owner = field.get();
    if (!owner || !owner->CaretVisible()) return;
    Rect r = owner->CaretRect();
    if (r.width <= 0 || r.height <= 0) return;
    Color c = owner->caretColor * color() * tint();
    c.a *= context.alpha;
    if (c.a <= 0) return;
    context.renderer.FillQuad(context.ToScreen(r), c);
}

}  // namespace engine::ui
