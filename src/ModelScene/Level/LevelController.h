#pragma once

#include "Engine/World/CameraRig.h"
#include "ModelScene/Hotspots/Hotspot.h"

#include <QQmlListProperty>

namespace ModelScene {

/// Remembers where an orbit camera stood, and puts it back there.
class LevelCameraController {
public:
    explicit LevelCameraController(Engine::OrbitalFollow& camera) : _camera(&camera) { Initialize(); }

    /// Takes where the camera stands now as the place to return to.
    void Initialize() { _axes = _camera->Axes(); }
    void Reset() const { _camera->SetAxes(_axes); }

private:
    Engine::Ref<Engine::OrbitalFollow> _camera;
    Engine::OrbitAxes _axes;
};

/// The root of a 3D map. It lists the hotspots that get labels and, with `hasCamera`, starts from the same view
/// whenever the map is shown.
class LevelController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCamera MEMBER hasCamera)
    Q_PROPERTY(Engine::OrbitalFollow* orbitalCamera MEMBER orbitalCamera)
    Q_PROPERTY(QQmlListProperty<ModelScene::Hotspot> hotspots READ HotspotList)

public:
    const QList<Hotspot*>& Hotspots() const { return hotspots; }

    bool IsActive() const { return Owner().IsActive(); }
    void SetActive(bool value) { Owner().SetActive(value); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    QQmlListProperty<Hotspot> HotspotList() { return {this, &hotspots}; }

    bool hasCamera = false;
    Engine::OrbitalFollow* orbitalCamera = nullptr;
    QList<Hotspot*> hotspots;
    std::optional<LevelCameraController> _cameraController;
};

} // namespace ModelScene
