/*
 * Keeps a table of row sizes and row starts and uses it to decide which rows need cells at the
 * current scroll position. ReloadData fills the table from the data source, sizes the content and
 * forces an update; after that, ScrollRect's onValueChanged and setScrollPosition lead into
 * UpdateVisibleCells, which compares the new row range with the old one. Cells of rows that left
 * go to their pool first, so GetCellView can hand them out again for rows that enter in the same
 * pass. The entries of active_ line up with rows first_..last_, and updating_ keeps data source
 * calls from re-entering the pass.
 */
#include "engine/ui/scroll/RecyclingListView.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The members left out start from their in-class defaults. The listener token and the cell
// references belong to the other object, so the copy hooks its own ScrollRect when it is enabled.
RecyclingListView::RecyclingListView(const RecyclingListView& other)
    : UiBehaviour(other),
      direction(other.direction),
      spacing(other.spacing),
      paddingStart(other.paddingStart),
      paddingEnd(other.paddingEnd),
      lookAheadBefore(other.lookAheadBefore),
      lookAheadAfter(other.lookAheadAfter) {}

IListViewDataSource* RecyclingListView::dataSource() const {
    // A destroyed component empties dataSourceOwner_ while the raw dataSource_ still holds the old
    // address, so the flag is what tells "destroyed" from "not a component". A source that is not
    // a component is not tracked and must outlive its use here or be replaced with null.
    if (dataSourceIsComponent_ && !dataSourceOwner_) return nullptr;
    return dataSource_;
}

void RecyclingListView::setDataSource(IListViewDataSource* source) {
    dataSource_ = source;
    // Casts across from the interface to the component side of the same object; the result is null
    // for a plain object and for a null source.
    auto* owner = dynamic_cast<Component*>(source);
    dataSourceOwner_ = owner;
    dataSourceIsComponent_ = owner != nullptr;
}

ScrollRect* RecyclingListView::scrollRect() const {
    return GetComponent<ScrollRect>();
}

RectTransform* RecyclingListView::content() const {
    ScrollRect* scroll = scrollRect();
    return scroll ? scroll->content() : nullptr;
}

float RecyclingListView::viewportLength() const {
    ScrollRect* scroll = scrollRect();
    if (!scroll) return 0;
    Vec2 size = scroll->viewRect().size();
    return direction == ListDirection::Vertical ? size.y : size.x;
}

void RecyclingListView::Hook() {
    ScrollRect* scroll = scrollRect();
    // Makes repeated calls harmless: the listener is added once per ScrollRect, and moves over if
    // the object now has a different one.
    if (scroll == hookedTo_.get()) return;
    Unhook();
    if (!scroll) return;
    hookToken_ = scroll->onValueChanged.AddListener([this](Vec2) { UpdateVisibleCells(false); });
    hookedTo_ = scroll;
}

void RecyclingListView::Unhook() {
    // When the ScrollRect is already destroyed its listener list went with it, so there is nothing
    // to remove.
    if (ScrollRect* scroll = hookedTo_.get()) scroll->onValueChanged.RemoveListener(hookToken_);
    hookedTo_ = nullptr;
}

void RecyclingListView::OnEnable() {
    Hook();
}

void RecyclingListView::OnDisable() {
    Unhook();
    // Drops a running scroll so that it does not resume when the view is enabled again.
    tweenSeconds_ = 0;
}

// Stretches the content across the list and pins its pivot to the start edge, so that
// anchoredPosition along the list is the scrolled distance itself, which scrollPosition and
// setScrollPosition rely on.
void RecyclingListView::PrepareContent() {
    RectTransform* c = content();
    if (!c) return;
    if (direction == ListDirection::Vertical) {
        c->SetAnchors({0, 1}, {1, 1});
        c->setPivot({0.5f, 1});
        c->setSizeDelta({0, contentLength_});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->setPivot({0, 0.5f});
        c->setSizeDelta({contentLength_, 0});
    }
}

float RecyclingListView::scrollPosition() const {
    RectTransform* c = content();
    if (!c) return 0;
    // Scrolling down moves the content up (y grows), while scrolling right moves it left (x
    // falls), hence the sign: x = -120 is position 120.
    return direction == ListDirection::Vertical ? c->anchoredPosition().y
                                                : -c->anchoredPosition().x;
}

void RecyclingListView::setScrollPosition(float position) {
    RectTransform* c = content();
    if (!c) return;
    position = std::clamp(position, 0.f, scrollSize());
    Vec2 p = c->anchoredPosition();
    if (direction == ListDirection::Vertical) {
        p.y = position;
    } else {
        p.x = -position;
    }
    c->setAnchoredPosition(p);
    // ScrollRect reports the move from its LateUpdate; updating here gives the new rows their
    // cells before this call returns.
    UpdateVisibleCells(false);
}

float RecyclingListView::scrollSize() const {
    return std::max(0.f, contentLength_ - viewportLength());
}

float RecyclingListView::normalizedScrollPosition() const {
    float size = scrollSize();
    return size > 0 ? std::clamp(scrollPosition() / size, 0.f, 1.f) : 0.f;
}

float RecyclingListView::GetScrollPositionForDataIndex(int dataIndex, float cellOffset) const {
    // Also keeps the clamp below from getting an upper bound of -1.
    if (sizes_.empty()) return 0;
    // Row numbers out of range fall back to the first or last row. The result itself is not
    // limited to scrollSize(); the callers that scroll do that.
    size_t i = static_cast<size_t>(std::clamp(dataIndex, 0, numberOfCells() - 1));
    return offsets_[i] + sizes_[i] * cellOffset;
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
    if (updating_) {
        // Asked from inside a data source call: after the current update.
        reloadPending_ = true;
        pendingFactor_ = scrollPositionFactor;
        return;
    }
    // Catches a ScrollRect that was added or replaced after OnEnable.
    Hook();
    // Must come before the table changes, because active_ is still indexed by the old rows. The
    // cells stay switched on until the update below has had the chance to reuse them.
    RecycleAll();
    IListViewDataSource* source = dataSource();
    int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    sizes_.resize(static_cast<size_t>(count));
    offsets_.resize(static_cast<size_t>(count));
    float at = paddingStart;
    for (int i = 0; i < count; ++i) {
        float size = source->GetCellViewSize(*this, i);
        // Negative or non-finite sizes would upset the ascending row starts that the binary
        // searches in UpdateVisibleCells need, so they count as 0.
        if (!std::isfinite(size) || size < 0) size = 0;
        sizes_[static_cast<size_t>(i)] = size;
        offsets_[static_cast<size_t>(i)] = at;
        // Spacing goes between rows, not after the last. With paddingStart 10, sizes 50 and 30,
        // spacing 5 and paddingEnd 10, the rows start at 10 and 65 and the content is 105 long.
        at += size + (i + 1 < count ? spacing : 0);
    }
    contentLength_ = at + paddingEnd;
    PrepareContent();
    tweenSeconds_ = 0;
    // Leftover speed would carry the list away from the position set below.
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    float factor = std::isfinite(scrollPositionFactor) ? scrollPositionFactor : 0;
    if (RectTransform* c = content()) {
        float position = std::clamp(factor, 0.f, 1.f) * scrollSize();
        Vec2 p = c->anchoredPosition();
        if (direction == ListDirection::Vertical) {
            p = {0, position};
        } else {
            p = {-position, 0};
        }
        // Set directly instead of through setScrollPosition, so that the single forced update
        // below does all the work.
        c->setAnchoredPosition(p);
    }
    UpdateVisibleCells(true);
}

// Finds the rows that overlap the viewport plus look-ahead, recycles cells outside that range, and
// asks the data source for cells of rows that have none. With `force` every cell is recycled, even
// if the range is unchanged.
void RecyclingListView::UpdateVisibleCells(bool force) {
    if (updating_) return;
    IListViewDataSource* source = dataSource();
    int count = numberOfCells();
    int from = -1, to = -1;
    if (source && content() && count > 0) {
        float start = scrollPosition() - lookAheadBefore;
        float end = scrollPosition() + viewportLength() + lookAheadAfter;
        // The first row that ends after `start`, the last that begins before `end`.
        auto firstAfter = std::upper_bound(offsets_.begin(), offsets_.end(), start);
        // The row before the first one starting past `start` may still reach into the window. With
        // starts 0, 60, 120, sizes 50 and `start` 55, that is row 0; it ends at 50, so the next
        // line moves on to row 1.
        int i = std::max(0, static_cast<int>(firstAfter - offsets_.begin()) - 1);
        if (offsets_[static_cast<size_t>(i)] + sizes_[static_cast<size_t>(i)] <= start) ++i;
        int j = static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), end) -
                                 offsets_.begin()) -
                1;
        j = std::min(j, count - 1);
        // Fails when the window lies in a gap between rows or beyond the content; the range then
        // stays -1..-1 and all cells are recycled.
        if (i <= j) {
            from = i;
            to = j;
        }
    }
    if (!force && from == first_ && to == last_) return;

    // From here the data source may be called. A ReloadData it makes is postponed, and a nested
    // update returns at once, so active_ and next_ are not changed midway.
    updating_ = true;
    for (auto& ref : active_) {
        ListViewCell* cell = ref.get();
        if (cell && (force || cell->dataIndex_ < from || cell->dataIndex_ > to)) Recycle(*cell);
    }
    next_.clear();
    for (int i = from; from >= 0 && i <= to; ++i) {
        ListViewCell* cell = nullptr;
        // A row that was in the old range keeps its cell as it is. It is asked for again if the
        // cell was destroyed or none was supplied.
        if (first_ >= 0 && i >= first_ && i <= last_) {
            cell = active_[static_cast<size_t>(i - first_)].get();
            if (cell && !cell->active_) cell = nullptr;
        }
        if (!cell) {
            cell = source->GetCellView(*this, i, i);
            if (cell) {
                // The row numbers are set before the object is switched on, so code that runs on
                // activation already sees them.
                cell->dataIndex_ = i;
                cell->cellIndex_ = i;
                cell->active_ = true;
                if (!cell->gameObject().activeSelf()) cell->gameObject().SetActive(true);
                PlaceCell(*cell, i);
            } else {
                Log::Warning("RecyclingListView '" + name() + "': no cell for row " +
                             std::to_string(i));
            }
        }
        // Stored even when null, because a row is looked up as active_[row - first_].
        next_.emplace_back(cell);
    }
    // Swapping two member vectors keeps their storage for the next update.
    active_.swap(next_);
    next_.clear();
    first_ = from;
    last_ = to;
    DeactivateRecycled();
    // Cleared before the postponed reload, which would otherwise just postpone itself again.
    updating_ = false;

    if (reloadPending_) {
        reloadPending_ = false;
        ReloadData(pendingFactor_);
    }
}

// Needed once per assignment: the cell is a child of the content and scrolls along with it. Rows
// run downwards while y grows upwards, so a row starting at 65 is placed at y = -65.
void RecyclingListView::PlaceCell(ListViewCell& cell, int dataIndex) {
    RectTransform* rt = RectTransform::Of(cell.gameObject());
    RectTransform* c = content();
    if (!rt || !c) return;
    if (cell.gameObject().parent() != &c->gameObject())
        cell.gameObject().SetParent(&c->gameObject(), false);
    float size = sizes_[static_cast<size_t>(dataIndex)];
    float offset = offsets_[static_cast<size_t>(dataIndex)];
    if (direction == ListDirection::Vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->setPivot({0.5f, 1});
        rt->setSizeDelta({0, size});
        rt->setAnchoredPosition({0, -offset});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->setPivot({0, 0.5f});
        rt->setSizeDelta({size, 0});
        rt->setAnchoredPosition({offset, 0});
    }
}

void RecyclingListView::Recycle(ListViewCell& cell) {
    // Keeps a cell from entering the free list twice, which would let two rows share it.
    if (!cell.active_) return;
    cell.active_ = false;
    cell.dataIndex_ = -1;
    cell.cellIndex_ = -1;
    // A cell that did not come from GetCellView has pool_ -1; it is switched off but not kept for
    // reuse.
    if (cell.pool_ >= 0 && cell.pool_ < static_cast<int>(pools_.size()))
        pools_[static_cast<size_t>(cell.pool_)].free.emplace_back(&cell);
    // Turned off only if no row takes it back in this update.
    recycled_.emplace_back(&cell);
}

void RecyclingListView::RecycleAll() {
    for (auto& ref : active_) {
        if (ListViewCell* cell = ref.get()) Recycle(*cell);
    }
    active_.clear();
    first_ = last_ = -1;
}

void RecyclingListView::DeactivateRecycled() {
    for (auto& ref : recycled_) {
        ListViewCell* cell = ref.get();
        // active_ is checked again because a cell recycled earlier in the pass may by now show
        // another row; leaving it on avoids switching it off and on.
        if (cell && !cell->active_ && cell->gameObject().activeSelf())
            cell->gameObject().SetActive(false);
    }
    recycled_.clear();
}

// Returns an index that cells keep in pool_, so pools may be appended but not removed or
// reordered. Templates sharing an identifier need the same cell class, since the typed GetCellView
// in the header casts without checking.
int RecyclingListView::PoolFor(ListViewCell& cellTemplate) {
    const std::string& id = cellTemplate.cellIdentifier;
    for (size_t i = 0; i < pools_.size(); ++i) {
        const Pool& pool = pools_[i];
        bool match = id.empty()
                         ? pool.identifier.empty() && pool.cellTemplate.get() == &cellTemplate
                         : pool.identifier == id;
        if (match) return static_cast<int>(i);
    }
    pools_.push_back({id, Ref<ListViewCell>(cellTemplate), {}});
    return static_cast<int>(pools_.size() - 1);
}

ListViewCell& RecyclingListView::GetCellView(ListViewCell& cellTemplate) {
    int poolIndex = PoolFor(cellTemplate);
    auto& free = pools_[static_cast<size_t>(poolIndex)].free;
    // Entries whose cell was destroyed or is in use are dropped on the way. A cell taken here
    // returns to the pool through Recycle once it has been shown, so the data source should return
    // the cell it takes.
    while (!free.empty()) {
        Ref<ListViewCell> ref = free.back();
        free.pop_back();
        if (ListViewCell* cell = ref.get(); cell && !cell->active_) return *cell;
    }
    RectTransform* c = content();
    GameObject& clone =
        Instantiate(cellTemplate.gameObject(), c ? &c->gameObject() : &gameObject());
    ListViewCell* cell = nullptr;
    for (const auto& owned : clone.components()) {
        Component& component = *owned;
        // Compares exact classes, so a cell component of another class on the same object is not
        // mistaken for the template's.
        if (typeid(component) == typeid(cellTemplate)) {
            cell = static_cast<ListViewCell*>(&component);
            break;
        }
    }
    if (!cell) {
        // The template's cell component could not be copied: a plain cell keeps the pool whole.
        Log::Error("RecyclingListView '" + name() + "': the cell template '" + cellTemplate.name() +
                   "' could not be copied");
        cell = &clone.AddComponent<ListViewCell>();
    }
    cell->pool_ = poolIndex;
    cell->active_ = false;
    return *cell;
}

// Row count and sizes are not read again; if those changed, ReloadData is needed. RefreshCellView
// must not change the visible rows, as active_ is being walked.
void RecyclingListView::RefreshActiveCellViews() {
    for (auto& ref : active_) {
        if (ListViewCell* cell = ref.get(); cell && cell->active_) cell->RefreshCellView();
    }
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float viewportOffset, float cellOffset) {
    tweenSeconds_ = 0;
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    // For a row at 600 of size 50, cellOffset 0.5 gives 625; viewportOffset 0.5 in a viewport of
    // 300 subtracts 150, so the list goes to 475.
    setScrollPosition(GetScrollPositionForDataIndex(dataIndex, cellOffset) -
                      viewportOffset * viewportLength());
}

void RecyclingListView::ScrollToDataIndex(int dataIndex, float seconds, float viewportOffset,
                                          float cellOffset) {
    // Written this way so that NaN also jumps at once.
    if (!(seconds > 0)) {
        JumpToDataIndex(dataIndex, viewportOffset, cellOffset);
        return;
    }
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    tweenFrom_ = scrollPosition();
    // Limited up front so that the easing slows down at the edge itself rather than being cut off
    // there in mid-motion.
    tweenTo_ = std::clamp(
        GetScrollPositionForDataIndex(dataIndex, cellOffset) - viewportOffset * viewportLength(),
        0.f, scrollSize());
    tweenSeconds_ = seconds;
    tweenElapsed_ = 0;
}

void RecyclingListView::LateUpdate() {
    if (tweenSeconds_ <= 0) return;
    tweenElapsed_ += Engine::Current().time().unscaledDeltaTime;
    float t = std::min(1.f, tweenElapsed_ / tweenSeconds_);
    // Fast at first, then slowing: halfway through the time (t = 0.5) it is 0.75 of the way, so
    // from 0 to 400 the list is at 300.
    float eased = 1 - (1 - t) * (1 - t);
    // Repeated each frame so that ScrollRect's own speed does not add to the tween.
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    setScrollPosition(tweenFrom_ + (tweenTo_ - tweenFrom_) * eased);
    if (t >= 1) tweenSeconds_ = 0;
}

void RecyclingListView::OnInitializePotentialDrag(PointerEventData&) {
    tweenSeconds_ = 0;
}

ListViewCell* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
    // The first test covers the empty range; the others keep the index into active_ valid.
    if (first_ < 0 || dataIndex < first_ || dataIndex > last_) return nullptr;
    ListViewCell* cell = active_[static_cast<size_t>(dataIndex - first_)].get();
    return cell && cell->active_ ? cell : nullptr;
}

int RecyclingListView::activeCellCount() const {
    int n = 0;
    for (const auto& ref : active_) {
        if (ListViewCell* cell = ref.get(); cell && cell->active_) ++n;
    }
    return n;
}

// Counts waiting cells that still exist; those showing rows are not in a free list.
int RecyclingListView::pooledCellCount() const {
    int n = 0;
    for (const Pool& pool : pools_) {
        for (const auto& ref : pool.free) {
            if (ref) ++n;
        }
    }
    return n;
}

}  // namespace engine::ui
