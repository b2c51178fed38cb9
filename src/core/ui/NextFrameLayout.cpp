/*
 * Starts a routine on the engine's own runner that waits a frame and then marks or rebuilds the
 * rect.
 */
#include "core/ui/NextFrameLayout.h"

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace NextFrameLayout {

namespace {

// The Ref is taken by value so that the routine holds its own copy across the wait and can tell
// afterwards whether the rect still exists.
engine::Routine RelayoutLater(engine::Ref<engine::ui::RectTransform> rect, How how) {
    co_await engine::NextFrame();
    if (!rect) co_return;
    if (how == How::Rebuild)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    else
        engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

void Relayout(engine::ui::RectTransform& rect, How how) {
    engine::Engine::Current().routines().Start(RelayoutLater(&rect, how), nullptr);
}

}  // namespace NextFrameLayout
