#pragma once

#include "ModelScene/Labels/LabelPlacement.h"

namespace ModelScene {

/// Counts how often labels and connectors cross, now that their hotspots have moved. Safe on any thread.
class CollisionDetector {
public:
    CollisionDetector(double labelPadding, bool enableLogging, double stickyConnectorThreshold);

    /// A placement whose key has no position is left out.
    int DetectCollisions(const PlacementMap& placements, const ClusterPositionMap& clusterPositions) const;

private:
    struct CollisionGeometry;

    CollisionGeometry BuildGeometry(const QString& key, const LabelPlacement& placement, QPointF hotspot) const;
    int CountBetween(const CollisionGeometry& a, const CollisionGeometry& b) const;

    double labelPadding;
    bool enableLogging;
    double stickyConnectorThreshold;
};

} // namespace ModelScene
