#include "Shell/Camera/CameraHub.h"

#include "Engine/World/WorldCamera.h"

namespace Shell {

void CameraHub::SetMainActive(bool isActive)
{
    _isMainCameraActive = isActive;
    mainCamera->SetActive(isActive);
    uiCamera->SetActive(!isActive);
}

} // namespace Shell
