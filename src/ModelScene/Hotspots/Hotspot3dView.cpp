/*
 * Shows a hotspot's title as text in the world and turns it in each update along the line from the
 * main camera.
 */
#include "ModelScene/Hotspots/Hotspot3dView.h"

#include "Content/Model/ContentHolder.h"
#include "Engine/World/WorldCamera.h"
#include "Shell/Camera/CameraHub.h"

namespace ModelScene {

void Hotspot3dView::SetData(const std::shared_ptr<Content::ContentHolderAsset>& content, Shell::ICameraHub* cameraHub)
{
    // The holder is read right here, so `content` must not be null.
    Engine::Required(*this, title, "title").SetText(content->ContentTitle());
    HotspotView::SetData(content, cameraHub);
}

void Hotspot3dView::SetTextVisibility(bool isVisible)
{
    Engine::Required(*this, title, "title").SetActive(isVisible);
}

void Hotspot3dView::OnUpdate()
{
    Engine::WorldText& text = Engine::Required(*this, title, "title");
    // Without a hub or a main camera the text keeps its last rotation.
    if (const Engine::WorldCamera* camera = _cameraHub ? _cameraHub->MainCamera() : nullptr)
        text.SetWorldRotation(Engine::LookRotation(text.scenePosition() - camera->scenePosition()));
}

} // namespace ModelScene
