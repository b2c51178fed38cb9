/*
 * Forwards each pointer press to the onMouseDown listeners without its event data.
 */
#include "gathering/input/MouseClickAction.h"

namespace Dravik::Tessel {

void MouseClickAction::OnPointerDown(engine::ui::PointerEventData&) {
    onMouseDown.Invoke();
}

}  // namespace Dravik::Tessel
