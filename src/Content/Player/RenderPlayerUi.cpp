/*
 * Plays a render clip by steering three services of the content scene. `Load` first lets the
 * camera hub and the render handler choose between camera picture and model, then starts the
 * clip's timeline, and last publishes the handler's item as the texture. An `Engine::Error` on
 * that way ends in `UnLoad`, which takes the texture away and stops the timeline.
 */
#include "Content/Player/RenderPlayerUi.h"

#include "Content/RenderHandler/RenderHandler.h"
#include "Content/Timeline/TimelineController.h"
#include "Engine/Log.h"
#include "Shell/Camera/CameraHub.h"

namespace Content {

bool RenderPlayerUi::Load(const IMediaClip* clipModel, MediaPanelController* panelController)
{
    const auto* model = Accept<RenderClipModel>(clipModel, panelController);
    if (model)
        Load(model->Clip);
    // The pointer turns into the result: false means that the clip was not taken and no playback
    // was started.
    return model;
}

void RenderPlayerUi::Load(const RenderClip& clip)
{
    // Stands outside the `try`, so an error from here reaches the caller instead of being logged.
    InitializeOnLoad();
    try {
        UpdateVisualState(clip.type);
        _timelineController->Play(Engine::Assets::Of(*this).Get<Engine::TimelineAsset>(clip.asset), clip.loop);
        SetRenderTexture(_renderHandler->RenderTexture());
    } catch (const Engine::Error& error) {
        Engine::Log::Error(QString("Cannot play the clip '%1': %2").arg(clip.asset, Engine::MessageOf(error)));
        // A player left on would keep a place for a picture that never comes.
        UnLoad();
    }
}

void RenderPlayerUi::UpdateVisualState(RenderClip::Type type)
{
    Shell::CameraHub* cameraHub = _cameraHub.Find();
    if (!cameraHub)
        return;

    // In AR a still image marks a part of the real car, so it keeps the camera's picture.
    const bool isAr = cameraHub->Mode() == Shell::CameraMode::Ar;
    // In AR a still image turns the main camera on and hides the model, while another type turns
    // it off and shows the model. Outside AR the main camera goes off for each type and the model
    // is left alone.
    const bool isOnRealCar = isAr && type == RenderClip::Type::StillImage;
    cameraHub->SetMainActive(isOnRealCar);
    if (isOnRealCar)
        _renderHandler->HideAll();
    else if (isAr)
        _renderHandler->ShowAll();
}

void RenderPlayerUi::UnLoad()
{
    SetRenderTexture(nullptr);
    if (Shell::CameraHub* cachedHub = _cameraHub.Cached())
        cachedHub->SwitchToMainCamera();
    if (TimelineController* timelineController = _timelineController.Cached())
        timelineController->Stop();
    const Shell::CameraHub* cameraHub = _cameraHub.Find();
    RenderHandler* renderHandler = _renderHandler.Find();
    // Only AR hides the model here, since outside AR nothing in this player calls `ShowAll` to
    // bring it back for the next clip.
    if (cameraHub && renderHandler && cameraHub->Mode() == Shell::CameraMode::Ar)
        renderHandler->HideAll();
    PlayerUi::UnLoad();
}

void RenderPlayerUi::Pause()
{
    if (TimelineController* timelineController = _timelineController.Cached())
        timelineController->Pause();
}

void RenderPlayerUi::SetRenderTexture(QQuickItem* renderTexture)
{
    _renderTexture = renderTexture;
    emit renderTextureChanged();
}

} // namespace Content
