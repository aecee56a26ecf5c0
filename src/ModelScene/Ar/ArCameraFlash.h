#pragma once

#include "Shell/Buttons/ToggleButtonUi.h"

namespace Device {
class IArEngine;
class ICameraDevice;
} // namespace Device

namespace ModelScene {

/// Switches the camera's torch with a toggle. Closing the page leaves the torch as it is.
class ArCameraFlash : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ToggleButtonUi* flashlightToggleButton MEMBER flashlightToggleButton)

public:
    void TurnFlashlightOn() { SetFlashlight(true); }
    void TurnFlashlightOff() { SetFlashlight(false); }

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void SetFlashlight(bool isOn);

    Shell::ToggleButtonUi* flashlightToggleButton = nullptr;
    Engine::Injected<Device::IArEngine> _engine{this};
    bool _isFlashlightOn = false;
    Device::ICameraDevice* _cameraDevice = nullptr;
};

/// What the page tells the user about the camera.
class ArCameraStatus : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSample MEMBER _isSample NOTIFY changed)
    Q_PROPERTY(bool hasFailed MEMBER _hasFailed NOTIFY changed)
    Q_PROPERTY(bool isMissing MEMBER _isMissing NOTIFY changed)
    Q_PROPERTY(bool hasTorch MEMBER _hasTorch NOTIFY changed)

signals:
    void changed();

protected:
    void OnUpdate() override;

private:
    Engine::Injected<Device::IArEngine> _engine{this};
    bool _isSample = false;
    bool _hasFailed = false;
    bool _isMissing = false;
    bool _hasTorch = false;
};

} // namespace ModelScene
