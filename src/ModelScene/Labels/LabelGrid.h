#pragma once

#include "ModelScene/Labels/LabelPlacement.h"

#include <QVector4D>

#include <cstdint>

namespace ModelScene {

/// What occupies a cell. Margins count as labels; a hotspot's own cell counts as a connector.
enum class CellType : std::uint8_t { Empty, Label, Connector, HotspotZone };

/// A coarse grid over the label canvas that tells in constant time whether a box of cells is free.
class LabelGrid {
public:
    LabelGrid(QSizeF canvasSize, int cellSize);

    int Width() const { return gridWidth; }
    int Height() const { return gridHeight; }
    /// How many cells it takes to cover a length.
    int CellsFor(double length) const;
    GridPos CanvasToGrid(QPointF point) const;
    bool IsWithinBounds(GridPos cell) const
    {
        return cell.x >= 0 && cell.x < gridWidth && cell.y >= 0 && cell.y < gridHeight;
    }
    int IndexOf(GridPos cell) const { return cell.y * gridWidth + cell.x; }
    CellType At(GridPos cell) const { return grid[IndexOf(cell)]; }

    void Clear();
    /// Cells outside the grid are ignored, here and in every other marking.
    void Mark(GridPos cell, CellType type);
    /// The margin's order is left, bottom, right, top.
    void MarkCanvasMargins(QVector4D canvasMargin);
    /// Marks a disc as `HotspotZone` or clears it with `Empty`; labels and connectors in it stay.
    void MarkHotspotZone(GridPos centre, int radius, CellType typeToMark);
    void MarkRegionOnGrid(const CanvasRect& region, CellType type);
    void MarkPathOnGrid(std::span<const GridPos> path);

    /// Makes the markings so far known to `IsAreaEmpty`.
    void UpdateSummedAreaTable();
    bool IsAreaEmpty(GridPos origin, int width, int height) const;
    /// Whether a connector search that has seen the cells flagged in `visited` may step onto the cell.
    bool IsTraversable(GridPos cell, const std::vector<bool>& visited) const;

private:
    void Fill(GridPos first, GridPos last, CellType type);
    int OccupiedUpTo(int x, int y) const { return x < 0 || y < 0 ? 0 : satGrid[IndexOf({x, y})]; }

    QSizeF canvasSize;
    int cellSize;
    int gridWidth;
    int gridHeight;
    std::vector<CellType> grid;
    std::vector<int> satGrid;
};

} // namespace ModelScene
