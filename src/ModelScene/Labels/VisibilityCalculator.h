#pragma once

#include "ModelScene/Labels/HotspotButtonCluster.h"

#include <QList>

class QQuickItem;

namespace Engine {
class WorldCamera;
}

namespace ModelScene {

/// Finds the hotspots that are on the screen and not behind anything, and where they lie on the label canvas.
class VisibilityCalculator {
public:
    /// The list is reused by the next call. It is empty without a camera or a canvas.
    const std::vector<VisibleHotspot>& GetVisibleHotspots(const QList<Hotspot*>& hotspots,
                                                          const Engine::WorldCamera* camera, const QQuickItem* canvas);

private:
    std::vector<VisibleHotspot> cachedVisibleHotspots;
};

/// The hotspot that a member stands for, or none once that was destroyed.
Hotspot* HotspotOf(const VisibleHotspot& member);

} // namespace ModelScene
