/*
 * Computes the size a grid asks for and then places its children in equal cells. The horizontal
 * input step must run first, since it collects the children that the later steps count and move.
 * The vertical input step reads the rect's actual width when the grid is flexible, so the width
 * has to be settled by then. The horizontal layout step only sizes the cells; the vertical one
 * positions them on both axes.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {
namespace {

// Rounds up so that a part-filled line still counts: 7 cells at 3 per line give (7 + 3 - 1) / 3 =
// 3 lines.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}

// How many cells of `cell` with `gap` between them fit in `space`.
int CellsThatFit(float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one gap is added to the space before dividing. The small
    // extra keeps rounding from losing a cell that fits exactly, and at least one cell is reported
    // even when the space is too small.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

GridLayoutSettings GridLayoutGroup::settings() const {
    // The values are matched by position, so their order must follow the fields of
    // GridLayoutSettings.
    return {padding(),  cellSize_,        spacing_,    startCorner_,
            startAxis_, childAlignment(), constraint_, constraintCount_};
}

void GridLayoutGroup::SetSettings(const GridLayoutSettings& s) {
    // Going through the setters marks the layout only for values that differ, and keeps the lower
    // bound on constraintCount.
    setPadding(s.padding);
    setChildAlignment(s.childAlignment);
    setCellSize(s.cellSize);
    setSpacing(s.spacing);
    setStartCorner(s.startCorner);
    setStartAxis(s.startAxis);
    setConstraint(s.constraint);
    setConstraintCount(s.constraintCount);
}

void GridLayoutGroup::setCellSize(Vec2 size) {
    if (size == cellSize_) return;
    cellSize_ = size;
    SetDirty();
}

void GridLayoutGroup::setSpacing(Vec2 spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    SetDirty();
}

void GridLayoutGroup::setStartCorner(GridCorner corner) {
    if (corner == startCorner_) return;
    startCorner_ = corner;
    SetDirty();
}

void GridLayoutGroup::setStartAxis(GridAxis axis) {
    if (axis == startAxis_) return;
    startAxis_ = axis;
    SetDirty();
}

void GridLayoutGroup::setConstraint(GridConstraint constraint) {
    if (constraint == constraint_) return;
    constraint_ = constraint;
    SetDirty();
}

void GridLayoutGroup::setConstraintCount(int count) {
    // Raised to 1 before the comparison, so the stored count is a valid divisor and passing 0 to a
    // group already at 1 changes nothing.
    count = std::max(1, count);
    if (count == constraintCount_) return;
    constraintCount_ = count;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(children().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Prefers a roughly square grid: 7 children give ceil(2.65) = 3 columns. The minimum stays
        // at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto width = [&](int columns) {
        // The last column has no gap after it, so one spacing comes off: three 100-wide columns
        // with spacing 10 take 330 - 10 = 320, plus padding.
        return padding().horizontal() + (cellSize_.x + spacing_.x) * float(columns) - spacing_.x;
    };
    SetTotals(Axis::Horizontal, width(minColumns), width(std::max(minColumns, preferredColumns)),
              -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(children().size());
    int rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // With 320 units inside the padding, cells of 100 and spacing 10, three columns fit, so 7
        // children need 3 rows.
        int columns =
            CellsThatFit(rect().size().x - padding().horizontal(), cellSize_.x, spacing_.x);
        rows = CeilDiv(count, columns);
    }
    float height = padding().vertical() + (cellSize_.y + spacing_.y) * float(rows) - spacing_.y;
    SetTotals(Axis::Vertical, height, height, -1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first, so that the vertical pass sees the cells' final widths.
    for (RectTransform* child : children()) {
        child->SetAnchors({0, 1}, {0, 1});
        child->setSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    // Both axes wait until here because the column a child lands in can depend on the rect's
    // height, when columns fill first.
    PlaceCells();
}

void GridLayoutGroup::PlaceCells() {
    auto& list = children();
    int count = static_cast<int>(list.size());
    // The clamps below use `count` as an upper bound with 1 as the lower, which std::clamp does
    // not allow for a count of 0.
    if (count == 0) return;
    Vec2 size = rect().size();

    int columns = 1, rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(count, columns);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
        rows = CellsThatFit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
    }

    // Cells per line along the start axis, and the lines actually used.
    bool horizontalFirst = startAxis_ == GridAxis::Horizontal;
    int perLine = std::max(1, horizontalFirst ? columns : rows);
    int usedColumns, usedRows;
    if (horizontalFirst) {
        // Only occupied columns and rows enter the block, so two children in a rect with room for
        // five columns are aligned as a block of two.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }

    Vec2 block{float(usedColumns) * cellSize_.x + float(usedColumns - 1) * spacing_.x,
               float(usedRows) * cellSize_.y + float(usedRows - 1) * spacing_.y};
    float startX = StartOffset(Axis::Horizontal, block.x);
    float startY = StartOffset(Axis::Vertical, block.y);
    bool fromRight =
        startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
    bool fromBottom =
        startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        // Mirrors within the used cells: with 5 children, 3 per row and UpperRight, child 3 starts
        // at column 0, row 1 and moves to column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *list[static_cast<size_t>(i)];
        PlaceChild(child, Axis::Horizontal, startX + (cellSize_.x + spacing_.x) * float(column),
                   cellSize_.x, 1);
        PlaceChild(child, Axis::Vertical, startY + (cellSize_.y + spacing_.y) * float(row),
                   cellSize_.y, 1);
    }
}

}  // namespace engine::ui
