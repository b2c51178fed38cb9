#pragma once
// Lays the children out in a grid of equal cells (`cellSize`, `spacing` between them). Cells
// fill from `startCorner` along `startAxis` first: with Horizontal, a row fills before the next
// row starts. The block of cells is placed in the rect by childAlignment.
//   Flexible          as many columns (or rows, for a Vertical start axis) as fit the rect
//   FixedColumnCount  `constraintCount` columns, as many rows as needed
//   FixedRowCount     `constraintCount` rows, as many columns as needed
// The group always sets its children's sizes to the cell size.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridLayoutSettings {
    RectOffset padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;  // at least 1
};

class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutSettings settings() const;
    void SetSettings(const GridLayoutSettings& settings);

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);
    GridCorner startCorner() const { return startCorner_; }
    void setStartCorner(GridCorner corner);
    GridAxis startAxis() const { return startAxis_; }
    void setStartAxis(GridAxis axis);
    GridConstraint constraint() const { return constraint_; }
    void setConstraint(GridConstraint constraint);
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    std::string typeName() const override { return "GridLayoutGroup"; }

private:
    void PlaceCells();

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui
