/*
 * Follows which clips of a renderer track are playing and looks up the renderer each one names.
 * The track turns its records into clip assets once, and each player made from it keeps its own
 * behaviours, matched to clips and assets by index.
 */
#include "Content/Timeline/RendererTrack.h"

#include "Content/RenderHandler/RenderHandler.h"

namespace Content {

RendererClipAsset::RendererClipAsset(const Engine::TimelineClip& clip)
    : targetRenderer(clip.data["targetRenderer"].toString())
{}

void RendererClipBehaviour::ProcessFrame(const RenderHandler& handler, const RendererClipAsset& clip)
{
    // Until the renderer is found, the search is repeated in each active frame; after that it
    // rests until `OnPause`.
    if (_hasExecuted)
        return;
    TargetRenderer = handler.Renderer(clip.targetRenderer);
    _hasExecuted = TargetRenderer != nullptr;
}

RendererTrack::RendererTrack(const QJsonObject& record, const Engine::Assets& assets) : Track(record, assets)
{
    for (const Engine::TimelineClip& clip : clips)
        clipAssets.emplace_back(clip);
}

std::unique_ptr<Engine::TrackPlayer> RendererTrack::CreatePlayer() const
{
    return std::make_unique<RendererTrackPlayer>(*this);
}

// The track is held by reference and must outlive its player.
RendererTrackPlayer::RendererTrackPlayer(const RendererTrack& track) : _track(track), _behaviours(track.clips.size()) {}

void RendererTrackPlayer::Evaluate(QObject& binding, double time, bool isPlaying)
{
    const auto* handler = qobject_cast<const RenderHandler*>(&binding);
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        const Engine::TimelineClip& clip = _track.clips[i];
        // Both ends belong to the clip: with start 2 and duration 3 it is active from 2 up to and
        // including 5.
        const bool isActive = isPlaying && time >= clip.start && time <= clip.start + clip.duration;
        if (!isActive)
            _behaviours[i].OnPause();
        else if (handler)
            _behaviours[i].ProcessFrame(*handler, _track.clipAssets[i]);
    }
}

void RendererTrackPlayer::Stop(QObject&)
{
    for (RendererClipBehaviour& behaviour : _behaviours)
        behaviour.OnPause();
}

} // namespace Content
