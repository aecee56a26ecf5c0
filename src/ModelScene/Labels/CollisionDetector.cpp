/*
 * Counts how often placed labels and their connectors get in each other's way. Each placement with
 * a known hotspot position becomes a label rectangle and up to two connector segments, and each
 * pair of placements is then tested label against label, connector against connector, and
 * connector against label both ways. The tests rest on the turn direction of three points. The
 * result counts intersecting parts, not pairs of labels, and logging does not affect it.
 */
#include "ModelScene/Labels/CollisionDetector.h"

#include "Engine/Log.h"
#include "ModelScene/Labels/ConnectorMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ModelScene {

using Engine::Log;

namespace {

struct LineSegment {
    QPointF from;
    QPointF to;
};

enum class Turn { Collinear, Clockwise, Anticlockwise };

// Tells to which side of the line a point lies, by the sign of a cross product. For the line (0,0)
// to (10,0) and the point (10,5) it is 0*0 - 10*5 = -50, which gives Anticlockwise, as seen with y
// pointing up.
Turn Orientation(const LineSegment& line, QPointF point)
{
    const QPointF along = line.to - line.from;
    const QPointF onwards = point - line.to;
    const double cross = along.y() * onwards.x() - along.x() * onwards.y();
    // The limit applies to the cross product, which grows with the segment's length: on a segment
    // of length 10, a point less than 0.00001 off the line counts as collinear.
    if (std::abs(cross) < 1e-4)
        return Turn::Collinear;
    return cross > 0 ? Turn::Clockwise : Turn::Anticlockwise;
}

bool OnSegment(const LineSegment& segment, QPointF point)
{
    const auto between = [](double value, double a, double b) {
        return std::min(a, b) <= value && value <= std::max(a, b);
    };
    // Collinear alone accepts the endless line, so the point must also lie within the segment's
    // extent on both axes, ends included.
    return Orientation(segment, point) == Turn::Collinear && between(point.x(), segment.from.x(), segment.to.x()) &&
           between(point.y(), segment.from.y(), segment.to.y());
}

bool DoLineSegmentsIntersect(const LineSegment& a, const LineSegment& b)
{
    // The segments cross when each separates the other's ends. For (0,0)-(10,0) and (5,-5)-(5,5),
    // the ends of the second turn Clockwise and Anticlockwise from the first, and the other way
    // round they differ too.
    if (Orientation(a, b.from) != Orientation(a, b.to) && Orientation(b, a.from) != Orientation(b, a.to))
        return true;
    // Segments on one line give four times Collinear, so the test above misses their overlap:
    // (0,0)-(10,0) and (5,0)-(15,0) are caught because (5,0) lies on the first. This also covers a
    // segment of zero length, for which every point is collinear.
    return OnSegment(a, b.from) || OnSegment(a, b.to) || OnSegment(b, a.from) || OnSegment(b, a.to);
}

bool DoesLineSegmentIntersectRect(const LineSegment& segment, const CanvasRect& rect)
{
    // Needed for a segment wholly inside the rectangle, which crosses no edge.
    if (rect.Contains(segment.from) || rect.Contains(segment.to))
        return true;

    const std::array<QPointF, 4> corners{
        {{rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}, {rect.left, rect.top}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The corners run round the rectangle, and the remainder joins the last one to the first:
        // for i = 3 the edge goes from corner 3 to corner 0.
        if (DoLineSegmentsIntersect(segment, {corners[i], corners[(i + 1) % corners.size()]}))
            return true;
    }
    return false;
}

} // namespace

// What one placement occupies on the canvas. `connectorSegments` holds two pieces that meet at the
// elbow, or none when the connector is hidden.
struct CollisionDetector::CollisionGeometry {
    QString key;
    CanvasRect labelRect;
    std::vector<LineSegment> connectorSegments;
};

CollisionDetector::CollisionDetector(double labelPadding, bool enableLogging, double stickyConnectorThreshold)
    : labelPadding(labelPadding), enableLogging(enableLogging), stickyConnectorThreshold(stickyConnectorThreshold)
{}

int CollisionDetector::DetectCollisions(const PlacementMap& placements,
                                        const ClusterPositionMap& clusterPositions) const
{
    if (placements.size() < 2)
        return 0;

    std::vector<CollisionGeometry> geometries;
    for (const auto& [key, placement] : placements) {
        // A placement without a cluster position cannot be located and is left out of the count.
        if (const auto position = clusterPositions.find(key); position != clusterPositions.end())
            geometries.push_back(BuildGeometry(key, placement, position->second));
    }
    if (enableLogging) {
        Log::Info(QString("<color=yellow>[CollisionCheck]</color> --- Start Check: %1 placements ---")
                      .arg(geometries.size()));
    }

    int total = 0;
    for (std::size_t i = 0; i < geometries.size(); ++i) {
        // Starting at i + 1 takes each pair once and never tests a label against its own
        // connector. Three geometries give the pairs 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < geometries.size(); ++j)
            total += CountBetween(geometries[i], geometries[j]);
    }
    if (enableLogging && total > 0)
        Log::Info(QString("<color=yellow>[CollisionCheck]</color> --- End Check: %1 total collisions ---").arg(total));
    return total;
}

CollisionDetector::CollisionGeometry
CollisionDetector::BuildGeometry(const QString& key, const LabelPlacement& placement, QPointF hotspot) const
{
    CollisionGeometry geometry{key, CanvasRect::Around(placement.CentreFor(hotspot), placement.size, labelPadding), {}};
    const auto points = ConnectorMath::CalculateConnectorPoints(hotspot, placement, stickyConnectorThreshold);
    // A hidden connector leaves the list empty, so the loops over segments pass it by while its
    // label still counts.
    if (!points.isHidden)
        geometry.connectorSegments = {{hotspot, points.elbow}, {points.elbow, points.to}};
    return geometry;
}

// One pair adds at most nine: one for the labels, four for two segments against two, and two for
// each connector against the other label. A connector whose elbow lies inside the other label
// counts twice, once for each segment.
int CollisionDetector::CountBetween(const CollisionGeometry& a, const CollisionGeometry& b) const
{
    int count = 0;
    const auto record = [&](const char* format, const CollisionGeometry& first, const CollisionGeometry& second) {
        ++count;
        if (enableLogging)
            Log::Info(QString(format).arg(first.key, second.key));
    };
    const auto testConnector = [&](const CollisionGeometry& connector, const CollisionGeometry& label) {
        for (const LineSegment& segment : connector.connectorSegments) {
            if (DoesLineSegmentIntersectRect(segment, label.labelRect)) {
                record("<color=red>[CollisionCheck] C-vs-L:</color> Connector <%1> intersects Label <%2>.", connector,
                       label);
            }
        }
    };

    if (a.labelRect.Overlaps(b.labelRect))
        record("<color=red>[CollisionCheck] L-vs-L:</color> Label <%1> intersects Label <%2>.", a, b);
    for (const LineSegment& ofA : a.connectorSegments) {
        for (const LineSegment& ofB : b.connectorSegments) {
            if (DoLineSegmentsIntersect(ofA, ofB))
                record("<color=red>[CollisionCheck] C-vs-C:</color> <%1> intersects <%2>.", a, b);
        }
    }
    // Both directions are needed, since a's connector may run through b's label without b's
    // touching a's.
    testConnector(a, b);
    testConnector(b, a);
    return count;
}

} // namespace ModelScene
