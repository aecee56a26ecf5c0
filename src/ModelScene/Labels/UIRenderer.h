#pragma once

#include "ModelScene/Labels/LabelPlacement.h"

#include <functional>

namespace ModelScene {

class UIPoolManager;

/// Binds pooled labels and connectors to the current clusters and tells them where to go.
class UIRenderer {
public:
    using ClusterHandler = std::function<void(const HotspotButtonCluster&)>;

    UIRenderer(UIPoolManager& poolManager, ClusterHandler onShowClusterDetails, double stickyConnectorThreshold);

    /// A cluster without a placement gets only a marker, which takes the label's taps.
    void RenderUI(std::span<const HotspotButtonCluster> clusters, const PlacementMap& placements);

private:
    void UpdateLabelWithPlacement(const QString& key, const LabelPlacement& placement,
                                  const HotspotButtonCluster& cluster);
    void UpdateConnectorWithPlacement(const QString& key, const LabelPlacement& placement,
                                      const HotspotButtonCluster& cluster);
    void UpdateFailedConnector(const QString& key, const HotspotButtonCluster& cluster);
    std::function<void()> DetailsOpener(const HotspotButtonCluster& cluster) const;

    UIPoolManager& poolManager;
    ClusterHandler onShowClusterDetails;
    double stickyConnectorThreshold;
};

} // namespace ModelScene
