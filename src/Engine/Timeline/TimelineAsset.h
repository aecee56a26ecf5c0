#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Timeline/Animator.h"

#include <QJsonObject>

namespace Engine {

/// One track during one run of its timeline.
class TrackPlayer {
public:
    virtual ~TrackPlayer() = default;

    /// Brings the bound object to the state at `time`.
    virtual void Evaluate(QObject& binding, double time, bool isPlaying) = 0;

    /// The run has ended.
    virtual void Stop(QObject&) {}
};

/// A stretch of a track; `data` is its whole record.
struct TimelineClip {
    double start;
    double duration;
    QJsonObject data;
};

/// A named row of a timeline, which acts on the object that the director binds to that name.
class Track {
public:
    Track(const QJsonObject& record, const Assets& assets);
    virtual ~Track() = default;

    virtual std::unique_ptr<TrackPlayer> CreatePlayer() const = 0;

    /// The clip that covers `time`, its end included, or none.
    const TimelineClip* ClipAt(double time) const;

    QString name;
    std::vector<TimelineClip> clips;
};

/// Keeps a scene object active during its clips, and gives it its earlier state back afterwards.
class ActivationTrack : public Track {
public:
    using Track::Track;
    std::unique_ptr<TrackPlayer> CreatePlayer() const override;
};

/// Writes its curves through an `Animator`.
class AnimationTrack : public Track {
public:
    AnimationTrack(const QJsonObject& record, const Assets& assets);
    std::unique_ptr<TrackPlayer> CreatePlayer() const override;

    std::vector<AnimationCurve> curves;
};

/// What an audio track is bound to.
class ITrackAudio {
public:
    virtual ~ITrackAudio() = default;
    virtual void PlayFrom(const QUrl& clip, double seconds) = 0;
    virtual void Stop() = 0;
};

/// Plays the "audio" file of each clip.
class AudioTrack : public Track {
public:
    AudioTrack(const QJsonObject& record, const Assets& assets);
    std::unique_ptr<TrackPlayer> CreatePlayer() const override;

    std::map<const TimelineClip*, QUrl> sounds;
};

/// A sequence of tracks; its key is the path of a JSON file.
struct TimelineAsset : Asset {
    using TrackReader = std::unique_ptr<Track> (*)(const QJsonObject& record, const Assets& assets);

    static std::shared_ptr<TimelineAsset> Read(const Assets& assets, const QString& key);

    /// Makes tracks with this "kind" readable.
    template <std::derived_from<Track> Kind>
    static void RegisterTrack(const QString& kind)
    {
        TrackReaders()[kind] = &ReadTrack<Kind>;
    }

    QString name;
    double duration = 0;
    std::vector<std::unique_ptr<Track>> tracks;

private:
    static std::map<QString, TrackReader>& TrackReaders();

    template <class Kind>
    static std::unique_ptr<Track> ReadTrack(const QJsonObject& record, const Assets& assets)
    {
        return std::make_unique<Kind>(record, assets);
    }
};

} // namespace Engine
