#pragma once
// The layout pass of one engine: rebuilds the layouts marked dirty at the UiSystem's layout
// points (start of frame, after LateUpdate, before drawing) and is free when nothing is dirty.
//
// A mark on a rect goes to its layout root: the highest ancestor reached through parents that
// carry an active layout group (or the rect itself when it has a layout controller; a mark on
// anything else is dropped). A rebuild of a root runs four passes over the active part of its
// subtree:
//   1. widths asked for    ILayoutElement::CalculateLayoutInputHorizontal, children first
//   2. widths set          ILayoutController::SetLayoutHorizontal, parents first (on one object
//                          self controllers, i.e. size fitters, before groups)
//   3. heights asked for   as 1, vertically (a wrapped text measures at its new width)
//   4. heights set         as 2, vertically
// Marks that reach the root being rebuilt are covered by that rebuild and dropped; marks of
// other roots made meanwhile (a layout below a plain container) are rebuilt in the same Run.
//
// Layout groups are also watched for children turned on or off (the scene graph does not tell
// a parent), which costs one look at each child of an enabled group per Run.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutGroup;

class LayoutRebuilder final : public EngineService, public LayoutPass {
public:
    explicit LayoutRebuilder(Engine& engine);
    ~LayoutRebuilder() override;

    // The current engine's rebuilder (made on first use) or null when there is none yet.
    static LayoutRebuilder& Current();
    static LayoutRebuilder* Find();

    // Marks the layout `rect` belongs to; rebuilt at the next layout point.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the layout of `rect` and everything below it now, with `rect` as the root.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    void MarkDirty(RectTransform& rect) override;
    void Run() override;

    bool hasDirtyLayouts() const { return !queue_.empty(); }
    // Roots rebuilt so far (tests and benchmarks read it).
    int64_t rebuildCount() const { return rebuilds_; }

    // Enabled layout groups register for the children watch.
    void Register(LayoutGroup& group);
    void Unregister(LayoutGroup& group);

private:
    struct Entry {
        Ref<RectTransform> rect;
        int depth;
    };
    void Rebuild(RectTransform& root);
    void WatchGroups();

    Engine& engine_;
    std::vector<Entry> queue_;
    std::vector<Entry> working_;
    std::vector<LayoutGroup*> groups_;
    const RectTransform* current_ = nullptr;
    bool running_ = false;
    int64_t rebuilds_ = 0;
};

}  // namespace engine::ui
