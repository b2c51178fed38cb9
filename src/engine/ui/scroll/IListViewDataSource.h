#pragma once
// What a RecyclingListView asks of the code that owns the rows. The view asks for every row's
// size when it reloads and for a cell only for rows that come into view (plus its margins).
namespace engine::ui {

class ListViewCell;
class RecyclingListView;

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(RecyclingListView& view) = 0;
    // The row's length along the list (its height in a vertical list), canvas units.
    virtual float GetCellViewSize(RecyclingListView& view, int dataIndex) = 0;
    // A cell showing the row, usually `view.GetCellView(cellTemplate)` filled with the row's
    // data. The view places it.
    virtual ListViewCell* GetCellView(RecyclingListView& view, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine::ui
