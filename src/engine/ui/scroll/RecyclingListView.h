#pragma once
// A long list over the ScrollRect on the same object that keeps cells only for the rows in view
// (and `lookAheadBefore`/`lookAheadAfter` canvas units beyond), taking them from and returning
// them to a pool per cell template as the list scrolls.
//
// The view owns the layout of the ScrollRect's content: it anchors the content at the start
// (top for a vertical list), sizes it to all rows (`paddingStart`, the rows `spacing` apart,
// `paddingEnd`) and places each cell across the full width at its row. Do not put a layout
// group on the content.
//
// ReloadData asks the data source for the row count and every row's size, then for cells of
// the rows in view; scrolling asks only for the rows that come into view. A frame in which the
// visible rows stay the same costs no calls and no allocations.
//
// Scroll positions count canvas units from the start of the content; normalised ones run from
// 0 (the start: top) to 1 (the end: bottom), unlike ScrollRect::normalizedPosition.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/scroll/IListViewDataSource.h"
#include "engine/ui/scroll/ListViewCell.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace engine::ui {

enum class ListDirection { Vertical, Horizontal };

class RecyclingListView : public UiBehaviour, public IInitializePotentialDragHandler {
public:
    RecyclingListView() = default;
    // A copy keeps the settings; it has no data source, cells or pools of its own yet.
    RecyclingListView(const RecyclingListView& other);

    ListDirection direction = ListDirection::Vertical;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    float lookAheadBefore = 20;
    float lookAheadAfter = 20;

    // The data source; when it is a component, the view forgets it once it is destroyed.
    IListViewDataSource* dataSource() const;
    void setDataSource(IListViewDataSource* source);

    // The ScrollRect on this object (null when it has none).
    ScrollRect* scrollRect() const;

    // A cell for the data source to fill: a pooled cell of the template's pool, or a new copy
    // of the template under the content. Call it from GetCellView.
    ListViewCell& GetCellView(ListViewCell& cellTemplate);
    template <class T>
    T& GetCellView(T& cellTemplate) {
        return static_cast<T&>(GetCellView(static_cast<ListViewCell&>(cellTemplate)));
    }

    // Reads the rows again (count and sizes), returns every cell to its pool and shows the rows
    // at `scrollPositionFactor` (0 the start .. 1 the end). Stops the scroll view's motion.
    void ReloadData(float scrollPositionFactor = 0);
    // Calls RefreshCellView on every cell in view.
    void RefreshActiveCellViews();

    // Moves at once so that the row's point `cellOffset` (0 its start .. 1 its end) sits at
    // `viewportOffset` of the viewport (0 its start .. 1 its end), within the scroll range.
    void JumpToDataIndex(int dataIndex, float viewportOffset = 0, float cellOffset = 0);
    // The same over `seconds` of unscaled time, easing out; a press on the list stops it.
    void ScrollToDataIndex(int dataIndex, float seconds, float viewportOffset = 0,
                           float cellOffset = 0);
    bool isScrollingTo() const { return tweenSeconds_ > 0; }

    // Canvas units from the start of the content to the start of the viewport.
    float scrollPosition() const;
    void setScrollPosition(float position);
    // How far the list scrolls: the content's length less the viewport's (0 when it fits).
    float scrollSize() const;
    float normalizedScrollPosition() const;
    // Where the row starts, from the start of the content.
    float GetScrollPositionForDataIndex(int dataIndex, float cellOffset = 0) const;

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The rows that have cells now; -1 when none.
    int startDataIndex() const { return first_; }
    int endDataIndex() const { return last_; }
    // The cell showing a row, or null when the row has none.
    ListViewCell* GetCellViewAtDataIndex(int dataIndex) const;
    int activeCellCount() const;
    int pooledCellCount() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    std::string typeName() const override { return "RecyclingListView"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Pool {
        std::string identifier;
        Ref<ListViewCell> cellTemplate;
        std::vector<Ref<ListViewCell>> free;
    };
    RectTransform* content() const;
    float viewportLength() const;
    void Hook();
    void Unhook();
    void PrepareContent();
    void UpdateVisibleCells(bool force);
    void PlaceCell(ListViewCell& cell, int dataIndex);
    void Recycle(ListViewCell& cell);
    void RecycleAll();
    void DeactivateRecycled();
    int PoolFor(ListViewCell& cellTemplate);

    IListViewDataSource* dataSource_ = nullptr;
    Ref<Component> dataSourceOwner_;
    bool dataSourceIsComponent_ = false;

    std::vector<float> sizes_;
    std::vector<float> offsets_;  // the start of each row in the content
    float contentLength_ = 0;
    std::vector<Ref<ListViewCell>> active_;  // rows first_..last_, in order
    std::vector<Ref<ListViewCell>> next_;
    std::vector<Ref<ListViewCell>> recycled_;
    std::vector<Pool> pools_;
    int first_ = -1, last_ = -1;
    Ref<ScrollRect> hookedTo_;
    int hookToken_ = 0;
    bool updating_ = false;
    bool reloadPending_ = false;
    float pendingFactor_ = 0;

    float tweenFrom_ = 0, tweenTo_ = 0, tweenSeconds_ = 0, tweenElapsed_ = 0;
};

}  // namespace engine::ui
