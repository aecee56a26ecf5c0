/*
 * Keeps a cell map of what occupies the canvas and answers whether a label fits or a path may
 * pass. Row 0 is at the bottom. The marking methods change only the cells, not the sums that
 * IsAreaEmpty relies on, so UpdateSummedAreaTable has to run between marking and asking.
 * IsTraversable reads the cells directly and needs no update.
 */
#include "ModelScene/Labels/LabelGrid.h"

#include <algorithm>
#include <cmath>

namespace ModelScene {

// CellsFor reads the member cellSize, and the vectors read the grid's dimensions, so the
// declaration order of the members matters.
LabelGrid::LabelGrid(QSizeF canvasSize, int cellSize)
    : canvasSize(canvasSize), cellSize(cellSize), gridWidth(std::max(0, CellsFor(canvasSize.width()))),
      gridHeight(std::max(0, CellsFor(canvasSize.height()))), grid(std::size_t(gridWidth) * gridHeight),
      satGrid(grid.size())
{}

int LabelGrid::CellsFor(double length) const
{
    return int(std::ceil(length / cellSize));
}

GridPos LabelGrid::CanvasToGrid(QPointF point) const
{
    return {int(point.x() / cellSize), int(point.y() / cellSize)};
}

void LabelGrid::Clear()
{
    std::ranges::fill(grid, CellType::Empty);
    std::ranges::fill(satGrid, 0);
}

void LabelGrid::Mark(GridPos cell, CellType type)
{
    if (IsWithinBounds(cell))
        grid[IndexOf(cell)] = type;
}

// Both corners are included and clipped to the grid. A last cell before the first writes nothing,
// which is how a left or bottom margin of 0 marks no cells.
void LabelGrid::Fill(GridPos first, GridPos last, CellType type)
{
    for (int y = std::max(first.y, 0); y <= std::min(last.y, gridHeight - 1); ++y) {
        for (int x = std::max(first.x, 0); x <= std::min(last.x, gridWidth - 1); ++x)
            grid[IndexOf({x, y})] = type;
    }
}

void LabelGrid::MarkCanvasMargins(QVector4D canvasMargin)
{
    if (canvasMargin.lengthSquared() < 1e-10f)
        return;

    const GridPos last{gridWidth - 1, gridHeight - 1};
    // Rounding goes towards the larger margin. With cells of 10 and a width of 105, a right margin
    // of 20 blocks columns 8 to 10, and a left margin of 25 blocks columns 0 to 2.
    const int firstRightColumn = int(std::floor((canvasSize.width() - canvasMargin.z()) / cellSize));
    const int firstTopRow = int(std::floor((canvasSize.height() - canvasMargin.w()) / cellSize));
    Fill({0, 0}, {CellsFor(canvasMargin.x()) - 1, last.y}, CellType::Label);
    Fill({0, 0}, {last.x, CellsFor(canvasMargin.y()) - 1}, CellType::Label);
    Fill({firstRightColumn, 0}, last, CellType::Label);
    Fill({0, firstTopRow}, last, CellType::Label);
}

void LabelGrid::MarkHotspotZone(GridPos centre, int radius, CellType typeToMark)
{
    if (radius < 1 || (typeToMark != CellType::HotspotZone && typeToMark != CellType::Empty))
        return;

    // A zone only replaces empty cells, and clearing only removes zone cells, so labels and
    // connectors survive both. Cells carry no owner: clearing one zone also clears what it shares
    // with a neighbouring one.
    const CellType replaced = typeToMark == CellType::Empty ? CellType::HotspotZone : CellType::Empty;
    for (int j = -radius; j <= radius; ++j) {
        for (int i = -radius; i <= radius; ++i) {
            const GridPos cell{centre.x + i, centre.y + j};
            if (i * i + j * j <= radius * radius && IsWithinBounds(cell) && At(cell) == replaced)
                grid[IndexOf(cell)] = typeToMark;
        }
    }
}

void LabelGrid::MarkRegionOnGrid(const CanvasRect& region, CellType type)
{
    // The far edge's cell counts too: with cells of 10, a region from 25 to 40 takes columns 2 to
    // 4.
    Fill(CanvasToGrid({region.left, region.bottom}), CanvasToGrid({region.right, region.top}), type);
}

void LabelGrid::MarkPathOnGrid(std::span<const GridPos> path)
{
    for (const GridPos cell : path)
        Mark(cell, CellType::Connector);
}

void LabelGrid::UpdateSummedAreaTable()
{
    // A local width and row pointers let the compiler keep the loop in registers.
    const int width = gridWidth;
    for (int y = 0; y < gridHeight; ++y) {
        const CellType* cells = grid.data() + y * width;
        int* sums = satGrid.data() + y * width;
        int occupiedInRow = 0;
        for (int x = 0; x < width; ++x) {
            // Each entry becomes the number of occupied cells from (0, 0) up to and including its
            // own: this row's count so far plus the entry one row below.
            occupiedInRow += cells[x] != CellType::Empty;
            sums[x] = occupiedInRow + (y > 0 ? sums[x - width] : 0);
        }
    }
}

bool LabelGrid::IsAreaEmpty(GridPos origin, int width, int height) const
{
    const GridPos last{origin.x + width - 1, origin.y + height - 1};
    if (origin.x < 0 || origin.y < 0 || last.x >= gridWidth || last.y >= gridHeight)
        return false;

    const int below = OccupiedUpTo(last.x, origin.y - 1);
    const int left = OccupiedUpTo(origin.x - 1, last.y);
    // The corner below and to the left was subtracted twice, so it is added back. For origin (2,
    // 1) and 3 by 2 cells, that is the count up to (4, 2), less those up to (4, 0) and (1, 2),
    // plus that up to (1, 0).
    return OccupiedUpTo(last.x, last.y) - below - left + OccupiedUpTo(origin.x - 1, origin.y - 1) == 0;
}

bool LabelGrid::IsTraversable(GridPos cell, const std::vector<bool>& visited) const
{
    if (!IsWithinBounds(cell) || visited[IndexOf(cell)])
        return false;
    // Paths may cross a hotspot's zone, whereas IsAreaEmpty rejects a label there.
    return At(cell) == CellType::Empty || At(cell) == CellType::HotspotZone;
}

} // namespace ModelScene
