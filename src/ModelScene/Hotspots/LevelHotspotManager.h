#pragma once

#include "Engine/Scene/Component.h"
#include "ModelScene/Hotspots/HotspotClickController.h"
#include "ModelScene/Hotspots/HotspotHistory.h"
#include "Shell/ShellEnums.h"

Q_MOC_INCLUDE("Content/Model/ContentKinds.h")
Q_MOC_INCLUDE("Shell/Input/InputEvent.h")

namespace Shell {
class ILimitedSceneObjectCreator;
class PageHandler;
} // namespace Shell

namespace ModelScene {

class Hotspot;
class LevelController;

/// Opens what the hotspots of a content scene stand for: content pages, the dashboard display and nested maps.
class LevelHotspotManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hotspotCacheLimit MEMBER hotspotCacheLimit)
    Q_PROPERTY(Shell::InputEvent* inputEvent MEMBER inputEvent)

public:
    using Holder = std::shared_ptr<Content::IContentHolder>;

    /// Maps are placed under `parent` from now on, or under the manager's own object when it is none. `onClose` runs
    /// when a page that this opens closes; a map never runs it.
    void Open(const Holder& holder, QObject* parent, std::function<void()> onClose);
    void Open(const Holder& holder, std::function<void()> onClose) { Open(holder, _parent, std::move(onClose)); }

    /// Shows the previous map, if there is one.
    bool BackContent();

    /// Hides and forgets the current map; the history stays.
    void CloseCurrentLevel();
    void OpenCurrentLevel();

    LevelController* CurrentLevel() const;
    /// Empty while there is no current map.
    QList<Hotspot*> CurrentHotspots() const;
    /// What `hotspotMapChanged` announced last, for those who were not listening.
    const Content::IHotspotContent* CurrentMap() const { return _currentMap.get(); }

signals:
    void hotspotMapChanged(const Content::IHotspotContent* map);
    void hotspotOpened();
    void hotspotClosed();
    void contentOpened();
    void uiHotspotOpened();

protected:
    void OnCreated() override { Initialize(); }
    void OnEnabled() override { _clickController->Activate(); }
    void OnDisabled() override { _clickController->Deactivate(); }
    void OnDestroyed() override { Release(); }

private:
    void Initialize();
    void Release();
    void OpenMap(const HotspotItem& item);
    void OpenDescription(const Holder& holder, std::function<void()> onClose);
    void OpenUiHotspot(const Holder& holder, std::function<void()> onClose);
    /// Hides the map until the page closes.
    void OpenPage(Shell::PageName page, const Holder& holder, std::function<void()> onClose);
    Engine::Task<> ShowMap(HotspotItem item);

    int hotspotCacheLimit = 10;
    Shell::InputEvent* inputEvent = nullptr;

    Engine::Injected<Shell::ILimitedSceneObjectCreator> _objectCreator{this};
    Engine::Injected<Shell::ICameraHub> _cameraHub{this};
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    std::optional<HotspotClickController> _clickController;
    QPointer<QObject> _parent;
    HotspotHistoryController _historyController;
    Engine::Ref<LevelController> _currentLevel;
    std::shared_ptr<Content::IHotspotContent> _currentMap;
    bool _isContentOpen = false;
};

} // namespace ModelScene
