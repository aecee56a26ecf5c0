/*
 * Brings the pooled objects in line with the current clusters in one pass. A placed cluster gets a
 * label and a connector, any other only a connector with its marker shown. Taps on a merged
 * cluster open its details, while a single hotspot is given the label or marker as its view.
 * Objects that the pass did not ask for go back to the pool at its end.
 */
#include "ModelScene/Labels/UIRenderer.h"

#include "ModelScene/Hotspots/Hotspot.h"
#include "ModelScene/Labels/ConnectorMath.h"
#include "ModelScene/Labels/UIPoolManager.h"
#include "ModelScene/Labels/VisibilityCalculator.h"

namespace ModelScene {

UIRenderer::UIRenderer(UIPoolManager& poolManager, ClusterHandler onShowClusterDetails, double stickyConnectorThreshold)
    : poolManager(poolManager), onShowClusterDetails(std::move(onShowClusterDetails)),
      stickyConnectorThreshold(stickyConnectorThreshold)
{}

void UIRenderer::RenderUI(std::span<const HotspotButtonCluster> clusters, const PlacementMap& placements)
{
    // The sets differ by the clusters without a placement: with three clusters of which two are
    // placed, two labels and three connectors stay active.
    QSet<QString> labelKeys;
    QSet<QString> connectorKeys;
    for (const HotspotButtonCluster& cluster : clusters) {
        const QString key = cluster.GetStableKey();
        // The key is what finds the placement and the pooled objects, so clusters without one
        // would all share a single label.
        if (key.isEmpty())
            continue;
        connectorKeys.insert(key);
        if (const auto placed = placements.find(key); placed != placements.end()) {
            labelKeys.insert(key);
            UpdateLabelWithPlacement(key, placed->second, cluster);
            UpdateConnectorWithPlacement(key, placed->second, cluster);
        } else {
            UpdateFailedConnector(key, cluster);
        }
    }
    // This has to follow the loop, since the sets are complete only then; earlier it would switch
    // off objects that are still needed.
    poolManager.ReturnInactiveObjects(labelKeys, connectorKeys);
}

void UIRenderer::UpdateLabelWithPlacement(const QString& key, const LabelPlacement& placement,
                                          const HotspotButtonCluster& cluster)
{
    HotspotUIButtonController& label = poolManager.GetLabel(key);
    label.Ui().SetSize(placement.size);
    // The label's target follows the cluster's present position only if the placement is sticky;
    // the second argument is the hotspot's own place.
    label.SetTargetPosition(placement.CentreFor(cluster.canvasPos), cluster.canvasPos);

    const Engine::Ref<HotspotLabelButtonView> view = label.GetComponent<HotspotLabelButtonView>();
    view->Bind(cluster);
    // The view may still have the listener of an earlier pass or of another cluster. Without this,
    // one tap would open details several times or for the wrong cluster.
    view->RemoveSelectionListeners();
    if (cluster.IsMerged()) {
        // A selection left from an earlier tap would make the next one only deselect.
        view->Show();
        Engine::Listen(view, &HotspotView::select, view.get(), DetailsOpener(cluster));
    } else if (Hotspot* hotspot = HotspotOf(cluster.members.front())) {
        hotspot->SetView(view.get());
    }
}

void UIRenderer::UpdateConnectorWithPlacement(const QString& key, const LabelPlacement& placement,
                                              const HotspotButtonCluster& cluster)
{
    UIConnectorController& connector = poolManager.GetConnector(key);
    const auto points = ConnectorMath::CalculateConnectorPoints(cluster.canvasPos, placement, stickyConnectorThreshold);
    // The line starts at the cluster's present position, not at the one stored in the placement.
    connector.SetTargetPoints(cluster.canvasPos, points.to, points.elbow, points.isHidden);
    connector.ResetMarker(false);
}

void UIRenderer::UpdateFailedConnector(const QString& key, const HotspotButtonCluster& cluster)
{
    UIConnectorController& connector = poolManager.GetConnector(key);
    // All three points coincide and the line is hidden, which leaves the marker alone at the
    // hotspot.
    connector.SetTargetPoints(cluster.canvasPos, cluster.canvasPos, cluster.canvasPos, true);

    Engine::Button& marker = connector.ResetMarker(true);
    if (cluster.IsMerged())
        Engine::Listen(&marker, &Engine::Button::clicked, &connector, DetailsOpener(cluster));
    else if (Hotspot* hotspot = HotspotOf(cluster.members.front()))
        hotspot->SetView(&marker);
}

std::function<void()> UIRenderer::DetailsOpener(const HotspotButtonCluster& cluster) const
{
    // Handler and cluster are copied into the function, so it stays usable after the span given to
    // `RenderUI` is gone. It opens the cluster as it was in that pass.
    return std::bind_front(onShowClusterDetails, cluster);
}

} // namespace ModelScene
