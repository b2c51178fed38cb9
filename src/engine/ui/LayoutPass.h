#pragma once
// A layout system plugged into the UiSystem (layout groups and size fitters live in one).
//
// UiSystem::MarkLayoutDirty forwards to each pass (a graphic whose preferred size changed calls
// it; layout components hear of size and children changes themselves through
// OnRectTransformDimensionsChange and OnChildrenChanged). The UiSystem calls Run at these points
// of each frame, so rects are final when they are used:
//   - BeginFrame, before pointer events are raycast;
//   - AfterLateUpdate (after game updates, tweens and LateUpdate);
//   - before the canvases are drawn.
// Run must be cheap when nothing is dirty.
namespace engine::ui {

class RectTransform;

class LayoutPass {
public:
    virtual ~LayoutPass() = default;
    virtual void MarkDirty(RectTransform& rect) = 0;
    virtual void Run() = 0;
};

}  // namespace engine::ui
