/*
 * Drives the single player of a media view: each kind sets its texts, casts the item and the
 * player to its own types and loads the medium. Both are reference casts, so a mismatch throws
 * std::bad_cast.
 */
#include "Content/Collection/MediaContentUi.h"

#include "Content/Model/ContentKinds.h"
#include "Content/Player/RenderPlayerUi.h"

namespace Content {

void MediaContentUi::UnFocus()
{
    TextContentUi::UnFocus();
    // The base call only dims the view, so the player would otherwise go on.
    player->Pause();
}

void MediaContentUi::Clear()
{
    Hide();
    player->UnLoad();
}

void AudioContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    Player<AudioPlayerUi>().Load(dynamic_cast<const IAudioContent&>(content).AudioAsset());
}

void ImageContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    Player<ImagePlayerUi>().Load(dynamic_cast<const IImageContent&>(content).ImageAsset());
}

void VideoContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    Player<VideoPlayerUi>().Load(dynamic_cast<const IVideoContent&>(content).VideoAsset());
}

void RenderContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    // The player is cast only when there is a clip, so a player of the wrong type goes unnoticed
    // until then.
    if (const auto clip = dynamic_cast<const IRenderContent&>(content).RenderClip())
        Player<RenderPlayerUi>().Load(*clip);
}

} // namespace Content
