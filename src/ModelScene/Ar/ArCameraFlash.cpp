/*
 * Keeps the torch in step with a toggle button, and mirrors the camera's state into properties for
 * the page. A toggle event sets the torch; if the device has none, a delayed task shows the toggle
 * off again. The status component polls the device at each update instead.
 */
#include "ModelScene/Ar/ArCameraFlash.h"

#include "Device/Ar/IArEngine.h"
#include "Engine/Tasks/Waits.h"

namespace ModelScene {
namespace {

/// How long the notice that there is no torch stays.
constexpr double NoTorchSeconds = 3;

} // namespace

void ArCameraFlash::OnStarted()
{
    if (_engine->CurrentState() != Device::IArEngine::State::Initialized)
        _engine->Initialize();
}

void ArCameraFlash::OnEnabled()
{
    if (flashlightToggleButton)
        flashlightToggleButton->SetState(_isFlashlightOn, true);
    // The device must be set before the toggle is listened to, because its handler uses the
    // pointer unchecked.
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
    // Switching off, or on with a torch present, cancels a pending switch back, which would
    // otherwise turn the toggle off later.
    if (isOn && !_cameraDevice->HasTorch())
        SwitchBackOff(_noTorch.Restart());
    else
        _noTorch.Cancel();
}

Engine::Task<> ArCameraFlash::SwitchBackOff(std::stop_token stop)
{
    try {
        co_await Engine::Delay(NoTorchSeconds, stop);
    } catch (const Engine::Cancelled&) {
        // When cancelled, the flag and the toggle stay as they are.
        co_return;
    }
    _isFlashlightOn = false;
    if (flashlightToggleButton)
        flashlightToggleButton->SetState(false, false);
}

void ArCameraStatus::OnUpdate()
{
    using enum Device::ICameraDevice::State;
    const Device::ICameraDevice& camera = _engine->CameraDevice();
    const std::tuple now(camera.CurrentState() == PlayingSample, camera.CurrentState() == Failed,
                         camera.CurrentState() == Missing, camera.HasTorch());
    // The tie holds references, so assigning to it writes all four members, and one signal covers
    // them together.
    if (auto shown = std::tie(_isSample, _hasFailed, _isMissing, _hasTorch); shown != now) {
        shown = now;
        emit changed();
    }
}

} // namespace ModelScene
