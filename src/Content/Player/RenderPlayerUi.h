#pragma once

#include "Content/Model/MediaClips.h"
#include "Content/Player/PlayerUi.h"
#include "Shell/ObjectCreation/ObjectFactory.h"

namespace Shell {
class CameraHub;
}

namespace Content {

class RenderHandler;
class TimelineController;

/// Plays a render clip on the car of the loaded content scene. While it does, `renderTexture` is the item of that scene
/// that draws the clip.
class RenderPlayerUi : public PlayerUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* renderTexture READ RenderTexture NOTIFY renderTextureChanged)

public:
    bool Load(const IMediaClip* clipModel, MediaPanelController* panelController) override;

    /// A clip that cannot be played is logged, and the page goes on without it.
    void Load(const RenderClip& clip);
    void UnLoad() override;
    void Pause() override;

    QQuickItem* RenderTexture() const { return _renderTexture; }

signals:
    void renderTextureChanged();

private:
    void UpdateVisualState(RenderClip::Type type);
    void SetRenderTexture(QQuickItem* renderTexture);

    Shell::SceneService<TimelineController> _timelineController{this};
    Shell::SceneService<RenderHandler> _renderHandler{this};
    Shell::SceneService<Shell::CameraHub> _cameraHub{this};
    QPointer<QQuickItem> _renderTexture;
};

} // namespace Content
