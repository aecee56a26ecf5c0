#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Assets;
}

namespace ModelScene {

class LevelHotspotManager;

/// Opens a map under its own object, for a scene that shows one without being asked by a page.
class HotspotRootLoader : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rootContentHolder MEMBER rootContentHolder)
    Q_PROPERTY(bool loadOnStart MEMBER loadOnStart)
    Q_PROPERTY(bool loadOnEnable MEMBER loadOnEnable)

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override { _isLoaded = false; }

private:
    void ShowHotspot();

    QString rootContentHolder;
    bool loadOnStart = false;
    bool loadOnEnable = false;

    Engine::Injected<Engine::Assets> _assets{this};
    Engine::Injected<LevelHotspotManager> _hotspotManager{this};
    bool _isLoaded = false;
};

} // namespace ModelScene
