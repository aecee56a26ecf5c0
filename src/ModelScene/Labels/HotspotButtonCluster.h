#pragma once

#include "ModelScene/Labels/LabelDirection.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <span>
#include <vector>

namespace ModelScene {

class Hotspot;

/// What the layout knows of one hotspot that the camera sees.
struct VisibleHotspot {
    int id = 0;
    QPointF canvasPos;
    QString title = {};
    bool isLevel = false;
    double preferredLineLength = -1;
    LabelDirection preferredDirection = LabelDirection::Any;
    /// Only carried along for whoever binds a label; the layout never follows it.
    QPointer<Hotspot> hotspot = {};
};

/// Hotspots that lie so close together on the screen that they share one label.
struct HotspotButtonCluster {
    std::vector<VisibleHotspot> members;
    bool hasLevelMember = false;
    QPointF canvasPos;

    static HotspotButtonCluster Of(const VisibleHotspot& member);

    void Add(const VisibleHotspot& member);

    bool IsMerged() const { return members.size() > 1; }
    bool HasIcon() const { return IsMerged() || hasLevelMember; }
    /// Negative when the layer's default applies.
    double PreferredLineLength() const;
    LabelDirection PreferredDirection() const;
    QString DisplayText() const;
    QString GetFinalDisplayText() const;
    /// The same for the same hotspots, whatever their order and wherever they are.
    QString GetStableKey() const;
};

/// Groups the visible hotspots by their distance on the screen.
class HotspotClusterBuilder {
public:
    explicit HotspotClusterBuilder(double clusterRadius) : radiusSquared(clusterRadius * clusterRadius) {}

    std::vector<HotspotButtonCluster> BuildClusters(std::span<const VisibleHotspot> visible) const;

private:
    double radiusSquared;
};

} // namespace ModelScene
