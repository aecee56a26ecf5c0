#pragma once

#include "ModelScene/Labels/LabelPlacement.h"

#include <functional>

namespace ModelScene {

/// What a label layer has laid out, and what it has to do next.
class LayoutState {
public:
    enum class DisplayMode { Overview, DetailView, Hidden };

    /// `onHotspotVisible` is told when the first cluster appears and when the last one vanishes.
    explicit LayoutState(std::function<void(bool)> onHotspotVisible) : onHotspotVisible(std::move(onHotspotVisible)) {}

    /// Whether the size differs from the one given last time.
    bool HasScreenSizeChanged(QSizeF screenSize) { return std::exchange(lastScreenSize, screenSize) != screenSize; }

    bool NeedsFullRecalculation() const { return needsFullRecalculation; }
    void RequestFullRecalculation() { needsFullRecalculation = true; }
    void ClearRecalculationRequest();

    bool IsUpdating() const { return isUpdating; }
    bool TryBeginUpdate() { return !std::exchange(isUpdating, true); }
    void EndUpdate() { isUpdating = false; }

    bool IsInOverviewMode() const { return mode == DisplayMode::Overview; }
    void SwitchToOverview();
    void SwitchToDetailView() { mode = DisplayMode::DetailView; }
    void SwitchToHidden();
    /// From a switch to the overview until the next full layout begins, the clusters may be those of another map.
    bool IsOutdated() const { return isOutdated; }

    const std::vector<HotspotButtonCluster>& CurrentClusters() const { return currentClusters; }
    void UpdateCurrentCluster(std::vector<HotspotButtonCluster> clusters);
    ClusterPositionMap BuildClusterPositionMap() const;

    const PlacementMap& Placements() const { return placements; }
    void AddPlacements(std::vector<LabelPlacement> solved);
    void RemoveStalePlacements(const ClusterPositionMap& currentPositions);
    void ClearPlacements() { placements.clear(); }

    void Clear();

private:
    std::function<void(bool)> onHotspotVisible;
    bool isUpdating = false;
    bool needsFullRecalculation = true;
    bool isOutdated = false;
    DisplayMode mode = DisplayMode::Overview;
    PlacementMap placements;
    std::vector<HotspotButtonCluster> currentClusters;
    QSizeF lastScreenSize;
};

} // namespace ModelScene
