#include "ModelScene/Hotspots/Hotspot3dView.h"

#include "Content/Model/ContentHolder.h"
#include "Engine/World/WorldCamera.h"
#include "Shell/Camera/CameraHub.h"

namespace ModelScene {

void Hotspot3dView::SetData(const std::shared_ptr<Content::ContentHolderAsset>& content, Shell::ICameraHub* cameraHub)
{
    title->SetText(content->ContentTitle());
    HotspotView::SetData(content, cameraHub);
}

void Hotspot3dView::SetTextVisibility(bool isVisible)
{
    title->SetActive(isVisible);
}

void Hotspot3dView::OnUpdate()
{
    if (_cameraHub)
        title->SetWorldRotation(
            Engine::LookRotation(title->scenePosition() - _cameraHub->MainCamera()->scenePosition()));
}

} // namespace ModelScene
