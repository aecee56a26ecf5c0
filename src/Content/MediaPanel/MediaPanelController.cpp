/*
 * Sorts an item's clips to players by clip type and remembers the players it loaded, so that the
 * next call can unload them. Loading may switch the panel on, and the signal reports the result.
 */
#include "Content/MediaPanel/MediaPanelController.h"

#include "Content/Model/MediaClips.h"

namespace Content {

void MediaPanelController::SetData(const IMediaClipHolder* contents)
{
    // Has to come before the loads, since it switches off the panel that they may switch on.
    ClearData();
    if (!contents)
        return;
    for (const auto& clip : contents->Clips()) {
        // A clip whose player is not set is skipped.
        if (const Engine::Ref<PlayerUi> player = PlayerOf(clip.get())) {
            player->Load(clip.get(), this);
            _currentPlayers.push_back(player);
        }
    }
    emit mediaChanged(HasMediaVisual());
}

void MediaPanelController::ClearData()
{
    Owner().SetActive(false);
    for (const auto& player : std::exchange(_currentPlayers, {})) {
        if (player)
            player->UnLoad();
    }
}

PlayerUi* MediaPanelController::PlayerOf(const IMediaClip* clip) const
{
    if (dynamic_cast<const AudioClipModel*>(clip))
        return audioPlayer;
    if (dynamic_cast<const VideoClipModel*>(clip))
        return videoPlayer;
    if (dynamic_cast<const ImageClipModel*>(clip))
        return imagePlayer;
    return dynamic_cast<const RenderClipModel*>(clip) ? renderPlayer : nullptr;
}

} // namespace Content
