/*
 * Raises the scene's event list when an animation clip calls in.
 */
#include "minigames/frame/AnimationEventInvoker.h"

namespace Dravik::Tessel {

void AnimationEventInvoker::OnEvent() {
    events.Invoke();
}

}  // namespace Dravik::Tessel
