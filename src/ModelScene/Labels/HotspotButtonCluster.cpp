/*
 * Folds hotspots that lie near each other into clusters and derives from the members what a shared
 * label shows. BuildClusters sorts the hotspots, then adds each to a cluster within reach or
 * starts a new one with it. The order of adding matters, because the first member supplies the
 * title, the line length and the direction.
 */
#include "ModelScene/Labels/HotspotButtonCluster.h"

#include <QStringList>

#include <algorithm>

namespace ModelScene {

HotspotButtonCluster HotspotButtonCluster::Of(const VisibleHotspot& member)
{
    HotspotButtonCluster cluster;
    cluster.Add(member);
    return cluster;
}

void HotspotButtonCluster::Add(const VisibleHotspot& member)
{
    members.push_back(member);
    hasLevelMember |= member.isLevel;

    // BuildClusters measures against this mean, so it has to follow each new member.
    QPointF sum;
    for (const VisibleHotspot& each : members)
        sum += each.canvasPos;
    canvasPos = sum / double(members.size());
}

double HotspotButtonCluster::PreferredLineLength() const
{
    return members.empty() ? -1 : members.front().preferredLineLength;
}

LabelDirection HotspotButtonCluster::PreferredDirection() const
{
    return members.empty() ? LabelDirection::Any : members.front().preferredDirection;
}

QString HotspotButtonCluster::DisplayText() const
{
    return members.empty() ? QStringLiteral("Cluster") : members.front().title;
}

QString HotspotButtonCluster::GetFinalDisplayText() const
{
    return IsMerged() ? QString::number(members.size()) : DisplayText();
}

QString HotspotButtonCluster::GetStableKey() const
{
    std::vector<int> ids;
    for (const VisibleHotspot& member : members)
        ids.push_back(member.id);
    // Sorted as numbers, before they become text: 12 and 3 give "3_12".
    std::ranges::sort(ids);

    QStringList parts;
    for (const int id : ids)
        parts << QString::number(id);
    return parts.join(u'_');
}

std::vector<HotspotButtonCluster> HotspotClusterBuilder::BuildClusters(std::span<const VisibleHotspot> visible) const
{
    std::vector<const VisibleHotspot*> ordered;
    for (const VisibleHotspot& hotspot : visible)
        ordered.push_back(&hotspot);
    // The address keeps hotspots at one position in their order.
    std::ranges::sort(ordered, {}, [](const VisibleHotspot* hotspot) {
        return std::tuple(hotspot->canvasPos.y(), hotspot->canvasPos.x(), hotspot);
    });

    std::vector<HotspotButtonCluster> clusters;
    for (const VisibleHotspot* hotspot : ordered) {
        // Takes the first cluster within reach, not the nearest; a distance equal to the radius is
        // out. With radius 10 and hotspots at x 0, 8 and 13 in one row, 8 joins 0, the centre
        // moves to 4, and 13 joins as well at distance 9.
        const auto near = std::ranges::find_if(clusters, [&](const HotspotButtonCluster& cluster) {
            const QPointF offset = cluster.canvasPos - hotspot->canvasPos;
            return QPointF::dotProduct(offset, offset) < radiusSquared;
        });
        if (near != clusters.end())
            near->Add(*hotspot);
        else
            clusters.push_back(HotspotButtonCluster::Of(*hotspot));
    }
    return clusters;
}

} // namespace ModelScene
