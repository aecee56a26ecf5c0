#pragma once

#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/World/Materials.h"

#include <QPointer>

namespace Content {

class RenderHandler;

/// A clip of a renderer track, which names in `targetRenderer` the `objectName` of one of the model's renderers.
struct RendererClipAsset {
    explicit RendererClipAsset(const Engine::TimelineClip& clip);

    QString targetRenderer;
};

/// A renderer clip during one run of its timeline. It notes the first frame of each stretch in which it plays, once
/// its track is bound to the model's `RenderHandler` and its renderer is found; it changes nothing in the scene.
class RendererClipBehaviour {
public:
    void ProcessFrame(const RenderHandler& handler, const RendererClipAsset& clip);

    /// The clip is paused or left.
    void OnPause() { _hasExecuted = false; }
    bool HasExecuted() const { return _hasExecuted; }

    QPointer<Engine::MeshRenderer> TargetRenderer;

private:
    bool _hasExecuted = false;
};

/// A track of the kind "renderer". Timelines may carry such clips for the model, and they change nothing in the scene.
class RendererTrack : public Engine::Track {
public:
    RendererTrack(const QJsonObject& record, const Engine::Assets& assets);

    std::unique_ptr<Engine::TrackPlayer> CreatePlayer() const override;

    /// One for each clip, in the same order.
    std::vector<RendererClipAsset> clipAssets;
};

/// Runs the clips of a renderer track.
class RendererTrackPlayer : public Engine::TrackPlayer {
public:
    explicit RendererTrackPlayer(const RendererTrack& track);

    void Evaluate(QObject& binding, double time, bool isPlaying) override;
    void Stop(QObject& binding) override;

    const std::vector<RendererClipBehaviour>& Behaviours() const { return _behaviours; }

private:
    const RendererTrack& _track;
    std::vector<RendererClipBehaviour> _behaviours;
};

} // namespace Content
