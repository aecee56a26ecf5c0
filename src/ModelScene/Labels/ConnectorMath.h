#pragma once

#include "ModelScene/Labels/LabelPlacement.h"

namespace ModelScene {

/// The geometry of a connector: from the hotspot along one axis to an elbow, then along the other to the label.
struct ConnectorMath {
    struct ConnectorPoints {
        QPointF to;
        QPointF elbow;
        bool isHidden = false;
    };

    static ConnectorPoints CalculateConnectorPoints(QPointF hotspot, const LabelPlacement& placement,
                                                    double stickyConnectorThreshold);
};

} // namespace ModelScene
