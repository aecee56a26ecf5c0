#pragma once

#include "Engine/Tasks/Task.h"
#include "Shell/Buttons/ToggleButtonUi.h"

namespace Device {
class IArEngine;
class ICameraDevice;
} // namespace Device

namespace ModelScene {

/// Switches the camera's torch with a toggle. Closing the page leaves the torch as it is. On a camera without a torch
/// the toggle stays on only as long as the page needs to say so, and then shows off again.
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
    Engine::Task<> SwitchBackOff(std::stop_token stop);

    Shell::ToggleButtonUi* flashlightToggleButton = nullptr;
    Engine::Cancellation _noTorch;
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
