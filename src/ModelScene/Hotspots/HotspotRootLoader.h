#pragma once

#include "Engine/Scene/Component.h"

namespace Content {
class ContentHolderAsset;
}
namespace Engine {
class Assets;
}

namespace ModelScene {

class LevelHotspotManager;

/// Opens a map under its own object when it starts, when it is enabled, or both. With both, starting brings back what
/// lies under it instead of opening the map a second time.
class HotspotRootLoader : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rootContentHolder MEMBER rootContentHolder)
    Q_PROPERTY(bool loadOnStart MEMBER loadOnStart)
    Q_PROPERTY(bool loadOnEnable MEMBER loadOnEnable)

protected:
    void OnCreated() override;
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
    std::shared_ptr<Content::ContentHolderAsset> _holder;
    bool _isLoaded = false;
};

} // namespace ModelScene
