#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/ShellEnums.h"

Q_MOC_INCLUDE("Engine/World/WorldCamera.h")

namespace Engine {
class WorldCamera;
}

namespace Shell {

/// The cameras of a content scene, and whether that scene is the simulation or AR.
class ICameraHub {
public:
    virtual ~ICameraHub() = default;

    virtual Engine::WorldCamera* MainCamera() const = 0;
    /// Looks at the model for the content page's render player.
    virtual Engine::WorldCamera* UiCamera() const = 0;
    /// The camera that taps are cast from.
    virtual Engine::WorldCamera* ClickCamera() const = 0;
    virtual CameraMode Mode() const = 0;
};

/// Keeps either the main camera or the UI camera of a content scene active.
class CameraHub : public Engine::Component, public ICameraHub {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::WorldCamera* clickCamera MEMBER clickCamera)
    Q_PROPERTY(Engine::WorldCamera* mainCamera MEMBER mainCamera)
    Q_PROPERTY(Engine::WorldCamera* uiCamera MEMBER uiCamera)
    Q_PROPERTY(Shell::CameraMode cameraMode MEMBER cameraMode)
    Q_PROPERTY(bool isMainCameraActive MEMBER _isMainCameraActive)

public:
    Engine::WorldCamera* MainCamera() const override { return mainCamera; }
    Engine::WorldCamera* UiCamera() const override { return uiCamera; }
    Engine::WorldCamera* ClickCamera() const override { return &Engine::Required(*this, clickCamera, "clickCamera"); }
    CameraMode Mode() const override { return cameraMode; }

    bool IsMainCameraActive() const { return _isMainCameraActive; }
    void SwitchToMainCamera() { SetMainActive(true); }
    void SwitchToUiCamera() { SetMainActive(false); }
    void SetMainActive(bool isActive);

private:
    Engine::WorldCamera* clickCamera = nullptr;
    Engine::WorldCamera* mainCamera = nullptr;
    Engine::WorldCamera* uiCamera = nullptr;
    CameraMode cameraMode = CameraMode::Simulation;
    bool _isMainCameraActive = false;
};

} // namespace Shell
