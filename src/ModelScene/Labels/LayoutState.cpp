/*
 * Moves a label layer between its modes and keeps its clusters and placements, which are matched
 * by stable key. Switching to the overview only raises flags and leaves the old contents in place,
 * while hiding drops both.
 */
#include "ModelScene/Labels/LayoutState.h"

namespace ModelScene {

void LayoutState::ClearRecalculationRequest()
{
    needsFullRecalculation = false;
    isOutdated = false;
}

void LayoutState::SwitchToOverview()
{
    mode = DisplayMode::Overview;
    isOutdated = true;
    RequestFullRecalculation();
}

void LayoutState::SwitchToHidden()
{
    mode = DisplayMode::Hidden;
    Clear();
}

void LayoutState::UpdateCurrentCluster(std::vector<HotspotButtonCluster> clusters)
{
    // Only a change between none and some is reported: going from 0 to 3 clusters calls the
    // handler with true, from 3 to 5 not at all. It runs before the new list is stored.
    if (currentClusters.empty() != clusters.empty())
        onHotspotVisible(!clusters.empty());
    currentClusters = std::move(clusters);
}

ClusterPositionMap LayoutState::BuildClusterPositionMap() const
{
    ClusterPositionMap positions;
    for (const HotspotButtonCluster& cluster : currentClusters)
        positions[cluster.GetStableKey()] = cluster.canvasPos;
    return positions;
}

void LayoutState::AddPlacements(std::vector<LabelPlacement> solved)
{
    for (LabelPlacement& placement : solved) {
        // The key is read first, because the move on the next line takes the cluster it comes
        // from.
        const QString key = placement.cluster.GetStableKey();
        placements[key] = std::move(placement);
    }
}

void LayoutState::RemoveStalePlacements(const ClusterPositionMap& currentPositions)
{
    std::erase_if(placements, [&](const auto& entry) { return !currentPositions.contains(entry.first); });
}

void LayoutState::Clear()
{
    ClearPlacements();
    // Emptying the list this way also tells the handler that the last cluster vanished.
    UpdateCurrentCluster({});
}

} // namespace ModelScene
