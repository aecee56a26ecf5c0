#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/World/WorldObject.h"

namespace Content {
class ContentHolderAsset;
}
namespace Device {
class IArEngine;
struct ArFrame;
} // namespace Device
namespace Engine {
class Assets;
}

namespace ModelScene {

/// Keeps its object on one tracked part of the real car. It stands below the scene's `ArCamera`, and its target is
/// looked for only while it is enabled.
class ModelTargetObserver : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString target MEMBER target)

signals:
    void found();
    void lost();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Follow(const Device::ArFrame& frame);

    QString target;
    Engine::Injected<Engine::Assets> _assets{this};
    Engine::Injected<Device::IArEngine> _engine{this};
    /// None when the pack lacks the file.
    std::optional<int> _key;
    bool _isFound = false;
};

/// Tells the detector which map belongs to the target of the observer beside it, and where. `root` is its own object
/// unless it is set.
class ModelTargetHotspotLoader : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rootContentHolder MEMBER rootContentHolder)
    Q_PROPERTY(Engine::WorldObject* root MEMBER root)

public:
    using Holder = std::shared_ptr<Content::ContentHolderAsset>;

    bool IsTargetFound() const { return _isTargetFound; }
    Engine::WorldObject* Root() const { return root ? root : &World(); }

signals:
    void targetFound(ModelScene::ModelTargetHotspotLoader::Holder holder, Engine::WorldObject* root);
    void targetLost();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnFound();
    void OnLost();

    QString rootContentHolder;
    Engine::WorldObject* root = nullptr;
    Engine::Injected<Engine::Assets> _assets{this};
    Engine::Ref<ModelTargetObserver> _observer;
    Holder _holder;
    bool _isTargetFound = false;
};

} // namespace ModelScene
