/*
 * Links a player to its panel and shows pictures: loading switches on the panel and the player,
 * unloading only the player.
 */
#include "Content/Player/PlayerUi.h"

#include "Content/MediaPanel/MediaPanelController.h"
#include "Content/Model/MediaClips.h"

namespace Content {

void PlayerUi::SetActiveMediaPanel(bool isActive)
{
    if (_panelController)
        _panelController->Owner().SetActive(isActive);
}

void PlayerUi::SetPanel(MediaPanelController* panelController)
{
    _panelController = panelController;
}

bool ImagePlayerUi::Load(const IMediaClip* clipModel, MediaPanelController* panelController)
{
    // Remembers the panel before the picture loads, because the other `Load` switches on the
    // remembered one.
    const auto* model = Accept<ImageClipModel>(clipModel, panelController);
    if (model)
        Load(model->Clip);
    return model;
}

void ImagePlayerUi::Load(const QUrl& clip)
{
    SetActiveMediaPanel(true);
    InitializeOnLoad();
    Engine::Required(*this, image, "image").SetSource(clip);
}

void ImagePlayerUi::UnLoad()
{
    // Drops the picture first, so the next activation does not start with the old one.
    Engine::Required(*this, image, "image").SetSource({});
    PlayerUi::UnLoad();
}

} // namespace Content
