#pragma once

#include "ModelScene/Labels/HotspotButtonCluster.h"

#include <QSizeF>

#include <map>

// Every position and length of the label layer is in canvas units: measured from the bottom-left corner of the label
// canvas, with y upwards.

namespace ModelScene {

/// A rectangle with y upwards, in which QRectF's top and bottom would be the wrong way round.
struct CanvasRect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    static CanvasRect Around(QPointF centre, QSizeF size, double padding = 0)
    {
        const double halfWidth = size.width() / 2 + padding;
        const double halfHeight = size.height() / 2 + padding;
        return {centre.x() - halfWidth, centre.y() - halfHeight, centre.x() + halfWidth, centre.y() + halfHeight};
    }

    /// The left and bottom edges belong to the rectangle, the right and top edges do not.
    bool Contains(QPointF point) const
    {
        return left <= point.x() && point.x() < right && bottom <= point.y() && point.y() < top;
    }
    bool SpansX(double x) const { return left <= x && x <= right; }
    bool SpansY(double y) const { return bottom <= y && y <= top; }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const CanvasRect& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

/// One cell of the solver's grid.
struct GridPos {
    int x = 0;
    int y = 0;

    bool operator==(const GridPos&) const = default;
};

/// Along which axis a connector leaves its hotspot.
enum class ConnectorStyle { HorizontalFirst, VerticalFirst };

/// Where the solver put the label of one cluster.
struct LabelPlacement {
    /// As it was when the label was placed.
    HotspotButtonCluster cluster;
    /// The label's centre when it was placed.
    QPointF position;
    QSizeF size;
    ConnectorStyle style = ConnectorStyle::HorizontalFirst;
    /// Where the connector met the label when it was placed.
    QPointF anchorPoint;
    std::vector<GridPos> connectorPath;
    /// A sticky label moves with its hotspot; any other stays where it was placed.
    bool isSticky = false;
    QPointF stickyOffset;

    QPointF CentreFor(QPointF clusterPos) const { return isSticky ? clusterPos + stickyOffset : position; }
};

using PlacementMap = std::map<QString, LabelPlacement>;
using ClusterPositionMap = std::map<QString, QPointF>;

} // namespace ModelScene
