#pragma once
// Base of the cells a RecyclingListView shows. A cell is made from a template (an object with a
// component derived from this one) and reused for other rows when it scrolls out of view, so
// everything it shows must be set by the data source's GetCellView each time.
#include <string>

#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class ListViewCell : public UiBehaviour {
public:
    // Cells of templates with the same identifier share one pool; empty (the default): the
    // pool of the template object itself.
    std::string cellIdentifier;

    // The row the cell shows (-1 while pooled).
    int dataIndex() const { return dataIndex_; }
    // The row's position in the list; equal to dataIndex (the list does not loop).
    int cellIndex() const { return cellIndex_; }
    // Showing a row (false while waiting in the pool).
    bool active() const { return active_; }

    // Called by RecyclingListView::RefreshActiveCellViews to redraw from the data again.
    virtual void RefreshCellView() {}

    std::string typeName() const override { return "ListViewCell"; }

private:
    friend class RecyclingListView;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    bool active_ = false;
    int pool_ = -1;
};

}  // namespace engine::ui
