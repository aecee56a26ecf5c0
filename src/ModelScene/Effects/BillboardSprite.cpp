/*
 * Points the object along the line from the main camera to itself, late in each frame; without a
 * camera it keeps its rotation.
 */
#include "ModelScene/Effects/BillboardSprite.h"

#include "Engine/World/WorldCamera.h"

namespace ModelScene {

void BillboardSprite::OnLateUpdate()
{
    if (const Engine::WorldCamera* camera = Engine::WorldCamera::Main())
        World().SetWorldRotation(Engine::LookRotation(World().scenePosition() - camera->scenePosition(), camera->up()));
}

} // namespace ModelScene
