#pragma once

#include "ModelScene/Ar/ModelTarget.h"

namespace Shell {
class CameraHub;
}

namespace ModelScene {

class LevelHotspotManager;

/// Opens and closes maps as the targets below it are found and lost, and keeps the car model on the real car.
class ModelTargetDetector : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::WorldObject* car MEMBER car)

public:
    bool IsTargetDetected() const;

    /// Stops the search for the targets that are not being tracked. A tracked one that is lost and found again
    /// meanwhile gets its map only at `UnFreeze`, since opening a map would take the user off the page being read.
    void Freeze();
    void UnFreeze();

signals:
    /// True when a target is found; after a loss, whether another is still tracked.
    void targetStateChanged(bool isTracked);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void OnTargetFound(const ModelTargetHotspotLoader::Holder& holder, Engine::WorldObject* root);
    void OnTargetLost();
    void OpenPendingMap();
    void SetUntrackedActive(bool isActive);

    Engine::WorldObject* car = nullptr;
    std::vector<ModelTargetHotspotLoader*> _modelTargets;
    Engine::Ref<Engine::WorldObject> _currentTarget;
    ModelTargetHotspotLoader::Holder _pendingMap;
    bool _isFrozen = false;
    bool _isTargetFound = false;
    bool _isReset = true;
    Engine::Injected<LevelHotspotManager> _hotspotManager{this};
    Engine::Injected<Shell::CameraHub> _cameraHub{this};
};

/// Closes the current map when the detector beside it tracks nothing any more.
class TargetBehaviourHotspotHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override { _targetDetector = GetComponent<ModelTargetDetector>(); }
    void OnEnabled() override;

private:
    Engine::Injected<LevelHotspotManager> _hotspotManager{this};
    Engine::Ref<ModelTargetDetector> _targetDetector;
};

} // namespace ModelScene
