/*
 * With a camera set, records its view at creation and restores it whenever the map is enabled.
 */
#include "ModelScene/Level/LevelController.h"

namespace ModelScene {

void LevelController::OnCreated()
{
    if (hasCamera && orbitalCamera)
        _cameraController.emplace(*orbitalCamera);
}

void LevelController::OnEnabled()
{
    if (_cameraController)
        _cameraController->Reset();
}

} // namespace ModelScene
