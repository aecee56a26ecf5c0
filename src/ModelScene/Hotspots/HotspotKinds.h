#pragma once

#include "ModelScene/Hotspots/Hotspot.h"

namespace ModelScene {

class LevelHotspotManager;
class UiHotspotManager;

/// A hotspot of a 3D map: it opens a content page, a nested map or the dashboard display.
class NormalHotspot : public Hotspot {
    Q_OBJECT
    QML_ELEMENT

public:
    void SelectHotspot() override;

private:
    Engine::Injected<LevelHotspotManager> _hotspotManager{this};
};

/// A hotspot of the dashboard display: it opens a content page or another 2D map.
class PageHotspot : public Hotspot {
    Q_OBJECT
    QML_ELEMENT

public:
    void SelectHotspot() override;

private:
    Engine::Injected<UiHotspotManager> _hotspotManager{this};
};

/// A hotspot that only shows its view's text while it is selected.
class ToggleHotspot : public Hotspot {
    Q_OBJECT
    QML_ELEMENT

public:
    void SelectHotspot() override;
    void DeselectHotspot() override;
};

} // namespace ModelScene
