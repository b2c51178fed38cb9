/*
 * Raises OnUpdate once per Update call, so attached transitions step together.
 */
#include "core/visual_state/VisualStateHelper.h"

namespace vask::vs2 {

void VisualStateHelper::Update() {
    OnUpdate.Invoke();
}

}  // namespace vask::vs2
