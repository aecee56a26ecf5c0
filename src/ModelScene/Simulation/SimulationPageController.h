/*
 * Declares the controller of the simulation page and the smaller one behind a tab. Both turn their
 * map keys into holders when created and follow the scene's hotspot manager while enabled. They do
 * not know each other: either may ask for a map, and both react to what the manager reports.
 */
#pragma once

#include "Content/Model/ContentKinds.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Simulation/SimulationPageUi.h"
#include "Shell/ObjectCreation/ObjectFactory.h"
#include "Shell/Pages/Page.h"

// Adds the two headers to the code that moc generates, where pointer properties need complete
// classes. In this header the forward declarations are enough.
Q_MOC_INCLUDE("ModelScene/Labels/DynamicUIManager.h")
Q_MOC_INCLUDE("ModelScene/Labels/LayoutConfiguration.h")

namespace ModelScene {

class DynamicUIManager;
class LayoutConfiguration;

/// The page of the 3D simulation: three starting maps behind tabs, the maps nested in them, and the way back.
class SimulationPageController : public Shell::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::SimulationPageUi* view MEMBER view)
    Q_PROPERTY(QString outContentMap MEMBER outContentMap)
    Q_PROPERTY(QString inContentMap MEMBER inContentMap)
    Q_PROPERTY(QString engineContentMap MEMBER engineContentMap)
    Q_PROPERTY(ModelScene::DynamicUIManager* dynamicUIManager MEMBER dynamicUIManager)
    Q_PROPERTY(ModelScene::LayoutConfiguration* layoutConfig MEMBER layoutConfig)

public:
    void Open() override;
    void Close() override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    // Steps back one map if the manager can, and otherwise leaves the page.
    void Back();
    void OpenSearch();
    void OpenOutContentMap() { OpenContentMap(_outMap); }
    void OpenInContentMap() { OpenContentMap(_inMap); }
    void OpenEngineContentMap() { OpenContentMap(_engineMap); }
    void OpenContentMap(const LevelHotspotManager::Holder& holder);
    // Null stands for no map. Runs at each change and once on enabling, to catch up.
    void OnMapChanged(const Content::IHotspotContent* map);

    SimulationPageUi* view = nullptr;
    QString outContentMap;
    QString inContentMap;
    QString engineContentMap;
    DynamicUIManager* dynamicUIManager = nullptr;
    LayoutConfiguration* layoutConfig = nullptr;

    Engine::Injected<Engine::Assets> _assets{this};
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    // May be absent while no scene is loaded, so code that must cope with that asks `Find` or
    // `Cached` first.
    Shell::SceneService<LevelHotspotManager> _hotspotManager{this};
    LevelHotspotManager::Holder _outMap, _inMap, _engineMap;
    // True on the outer map and while there is no map.
    bool _shouldBackToMainMenu = true;
    // Makes the next `Open` select the first tab, open the outer map and set up the labels.
    bool _shouldInitialize = true;
};

/// Keeps one tab of the simulation page on while its map is shown, however that map was reached.
class SimulationViewController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString contentMap MEMBER contentMap)
    Q_PROPERTY(Shell::ToggleButtonUi* button MEMBER button)

public:
    // Opens the tab's map for true and ignores false.
    Q_INVOKABLE void ChangeView(bool isActive);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnMapChanged(const Content::IHotspotContent* map);

    QString contentMap;
    Shell::ToggleButtonUi* button = nullptr;

    Engine::Injected<Engine::Assets> _assets{this};
    Shell::SceneService<LevelHotspotManager> _hotspotManager{this};
    LevelHotspotManager::Holder _map;
};

} // namespace ModelScene
