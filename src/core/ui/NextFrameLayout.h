#pragma once
// Re-lays a layout on the next frame. A text set this frame gets its size in this frame's layout
// pass; a group that fits around such texts is laid again once they have theirs. Any screen
// calls it without the UI root: it runs as a task of the app, so a caller hidden meanwhile does
// not cancel it, and a layout destroyed meanwhile is skipped.
#include "engine/ui/RectTransform.h"

namespace NextFrameLayout {

enum class How {
    Mark,     // marked for the next layout pass of that frame
    Rebuild,  // rebuilt there and then
};

void Relayout(engine::ui::RectTransform& rect, How how = How::Mark);

}  // namespace NextFrameLayout
