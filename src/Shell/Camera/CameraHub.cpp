#include "Shell/Camera/CameraHub.h"

#include "Engine/World/WorldCamera.h"

namespace Shell {

void CameraHub::SetMainActive(bool isActive)
{
    // The UI camera comes with the pack's car, which may have failed to load.
    _isMainCameraActive = isActive || !uiCamera;
    Engine::Required(*this, mainCamera, "mainCamera").SetActive(_isMainCameraActive);
    if (uiCamera)
        uiCamera->SetActive(!isActive);
}

} // namespace Shell
