#pragma once

#include "Engine/Ui/Graphics.h"

namespace Content {

struct IMediaClip;
class IMediaClipHolder;
class MediaPanelController;

/// Shows one clip at a time. Its object is active while it has one.
class PlayerUi : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Gives false, and changes nothing, for a clip of another kind. There may be no panel.
    virtual bool Load(const IMediaClip* clipModel, MediaPanelController* panelController) = 0;
    virtual void UnLoad() { Owner().SetActive(false); }

    /// Holds a medium that moves where it is.
    virtual void Pause() {}

protected:
    /// Gives the clip as a `Model`, and remembers the panel, if it is one.
    template <class Model>
    const Model* Accept(const IMediaClip* clipModel, MediaPanelController* panelController)
    {
        const auto* model = dynamic_cast<const Model*>(clipModel);
        if (model)
            SetPanel(panelController);
        return model;
    }

    virtual void InitializeOnLoad() { Owner().SetActive(true); }
    void SetActiveMediaPanel(bool isActive);

private:
    void SetPanel(MediaPanelController* panelController);

    Engine::Ref<MediaPanelController> _panelController;
};

/// Shows a picture.
class ImagePlayerUi : public PlayerUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ImageWidget* image MEMBER image)

public:
    bool Load(const IMediaClip* clipModel, MediaPanelController* panelController) override;
    void Load(const QUrl& clip);
    void UnLoad() override;

private:
    Engine::ImageWidget* image = nullptr;
};

} // namespace Content
