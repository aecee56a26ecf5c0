/*
 * Works out where a connector meets its label and where it bends, or that it is to be hidden, for
 * the hotspot's current place.
 */
#include "ModelScene/Labels/ConnectorMath.h"

namespace ModelScene {

ConnectorMath::ConnectorPoints ConnectorMath::CalculateConnectorPoints(QPointF hotspot, const LabelPlacement& placement,
                                                                       double stickyConnectorThreshold)
{
    const ConnectorPoints hidden{.to = hotspot, .elbow = hotspot, .isHidden = true};
    const auto endingAt = [hotspot](QPointF to, ConnectorStyle style) {
        const bool horizontalFirst = style == ConnectorStyle::HorizontalFirst;
        return ConnectorPoints{to, horizontalFirst ? QPointF(to.x(), hotspot.y()) : QPointF(hotspot.x(), to.y())};
    };

    if (placement.isSticky) {
        // The anchor keeps its stored offset from the centre, wherever `CentreFor` puts the label
        // for this hotspot.
        const QPointF to = placement.CentreFor(hotspot) + (placement.anchorPoint - placement.position);
        return (hotspot - to).manhattanLength() <= stickyConnectorThreshold ? hidden : endingAt(to, placement.style);
    }

    const QPointF centre = placement.position;
    const CanvasRect label = CanvasRect::Around(centre, placement.size);
    if (label.Contains(hotspot))
        return hidden;

    // A hotspot level with the label takes a side edge, one above or below it the top or bottom;
    // on a diagonal the stored style decides.
    const bool reachesSide =
        !label.SpansX(hotspot.x()) && (label.SpansY(hotspot.y()) || placement.style == ConnectorStyle::VerticalFirst);
    if (reachesSide)
        return endingAt({hotspot.x() < centre.x() ? label.left : label.right, centre.y()},
                        ConnectorStyle::VerticalFirst);
    // Y grows upwards here, so the hotspot with the smaller y meets the bottom edge.
    return endingAt({centre.x(), hotspot.y() < centre.y() ? label.bottom : label.top}, ConnectorStyle::HorizontalFirst);
}

} // namespace ModelScene
