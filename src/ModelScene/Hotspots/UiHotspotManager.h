#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"
#include "ModelScene/Hotspots/HotspotHistory.h"

namespace Shell {
class ICameraHub;
class ILimitedSceneObjectCreator;
class PageHandler;
} // namespace Shell

namespace ModelScene {

/// Opens the 2D maps of the dashboard display, with a history of their own, and the content pages of their hotspots.
class UiHotspotManager : public QObject, public Engine::Injectable {
    Q_OBJECT

public:
    using Holder = std::shared_ptr<Content::IContentHolder>;

    /// Maps are placed under `parent` from now on. Both forms throw `std::out_of_range` for the holder of a 3D map.
    void Open(const Holder& holder, QObject* parent);
    void Open(const Holder& holder);

    /// Shows the previous map, if there is one.
    bool BackContent();

    /// Empties the history and closes the current map.
    void Reset();
    void CloseCurrentLevel();
    void OpenCurrentLevel();

    /// Destroys the maps that it has made.
    void Release();

signals:
    void hotspotMapChanged(const ModelScene::HotspotItem& item);

private:
    void OpenDescription(const Holder& holder);
    void OpenMap(const Holder& holder);
    Engine::Task<> ShowMap(HotspotItem item);

    Engine::Injected<Shell::ILimitedSceneObjectCreator> _objectCreator{this};
    Engine::Injected<Shell::ICameraHub> _cameraHub{this};
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    QPointer<QObject> _parent;
    HotspotHistoryController _historyController;
    Engine::Ref<Engine::SceneObject> _currentLevel;
    std::vector<Engine::Ref<Engine::SceneObject>> _maps;
    bool _isContentOpen = false;
};

/// Ends the 2D maps together with the content scope that injected them, since they stand on a page of the main scene.
/// Left there, each content scene would add its own copies of the maps, whose bindings fail once their scope has gone.
class UiHotspotMapCleaner : public Engine::Injectable, public Engine::IEntryPoint {
public:
    void Start() override {}
    void Dispose() override { _hotspotManager->Release(); }

private:
    Engine::Injected<UiHotspotManager> _hotspotManager{this};
};

} // namespace ModelScene
