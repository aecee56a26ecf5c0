#include "ModelScene/Ar/ArCameraFlash.h"

#include "Device/Ar/IArEngine.h"

namespace ModelScene {

void ArCameraFlash::OnStarted()
{
    if (_engine->CurrentState() != Device::IArEngine::State::Initialized)
        _engine->Initialize();
}

void ArCameraFlash::OnEnabled()
{
    if (flashlightToggleButton)
        flashlightToggleButton->SetState(_isFlashlightOn, true);
    _cameraDevice = &_engine->CameraDevice();
    WhileEnabled(flashlightToggleButton, &Shell::ToggleButtonUi::toggleEvent,
                 [this](bool isOn) { isOn ? TurnFlashlightOn() : TurnFlashlightOff(); });
}

void ArCameraFlash::OnDestroyed()
{
    if (_isFlashlightOn)
        TurnFlashlightOff();
}

void ArCameraFlash::SetFlashlight(bool isOn)
{
    _isFlashlightOn = isOn;
    _cameraDevice->SetTorch(isOn);
}

void ArCameraStatus::OnUpdate()
{
    using enum Device::ICameraDevice::State;
    const Device::ICameraDevice& camera = _engine->CameraDevice();
    const std::tuple now(camera.CurrentState() == PlayingSample, camera.CurrentState() == Failed,
                         camera.CurrentState() == Missing, camera.HasTorch());
    if (auto shown = std::tie(_isSample, _hasFailed, _isMissing, _hasTorch); shown != now) {
        shown = now;
        emit changed();
    }
}

} // namespace ModelScene
