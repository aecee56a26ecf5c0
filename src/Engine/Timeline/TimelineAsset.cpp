/*
 * Reads a JSON timeline into tracks, choosing a reader by each track's "kind", and defines the
 * players that carry the built-in tracks out on their bound objects. What changes during a run is
 * kept in the player, not in the track. Players hold references to their tracks, so the timeline
 * must outlive them.
 */
#include "Engine/Timeline/TimelineAsset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVector3D>

namespace Engine {
namespace {

AnimationCurve::Key ReadKey(const QJsonValue& record)
{
    // `[1.5, 4]` gives a number at 1.5 seconds and `[1.5, [0, 2, 0]]` a vector. toArray() is empty
    // for anything but an array, so strings and objects fail the size test.
    const QJsonValue value = record[1];
    if (!record[0].isDouble() || !(value.isDouble() || value.toArray().size() == 3))
        throw Error("a key is not [time, number] or [time, [x, y, z]]");
    const auto part = [&](int i) { return float(value[i].toDouble()); };
    return {record[0].toDouble(), value.isArray() ? QVariant(QVector3D(part(0), part(1), part(2))) : value.toDouble()};
}

struct ActivationPlayer : TrackPlayer {
    explicit ActivationPlayer(const Track& track) : track(track) {}

    void Evaluate(QObject& binding, double time, bool) override
    {
        auto& object = dynamic_cast<SceneObject&>(binding);
        // Remembers the state found at the first evaluation; on later calls value_or returns the
        // stored one, not what this track has set since.
        wasActive = wasActive.value_or(object.IsActive());
        object.SetActive(track.ClipAt(time));
    }

    void Stop(QObject& binding) override
    {
        if (wasActive)
            dynamic_cast<SceneObject&>(binding).SetActive(*wasActive);
    }

    const Track& track;
    std::optional<bool> wasActive;
};

// Has no Stop of its own, so the properties keep their last animated values after a run until
// Animator::WriteDefaultValues is called.
struct AnimationPlayer : TrackPlayer {
    explicit AnimationPlayer(const AnimationTrack& track) : track(track) {}

    void Evaluate(QObject& binding, double time, bool) override
    {
        for (const AnimationCurve& curve : track.curves)
            dynamic_cast<Animator&>(binding).Write(curve.property, curve.ValueAt(time));
    }

    const AnimationTrack& track;
};

struct AudioPlayer : TrackPlayer {
    explicit AudioPlayer(const AudioTrack& track) : track(track) {}

    void Evaluate(QObject& binding, double time, bool isPlaying) override
    {
        // A pause counts as having no clip, which stops the sound; playing on then starts it again
        // at the current time.
        const TimelineClip* clip = isPlaying ? track.ClipAt(time) : nullptr;
        // Time that runs backwards means a loop or a jump back. If one clip fills the timeline,
        // the clip is the same before and after the loop, and only this test restarts its sound.
        const bool hasLooped = time < std::exchange(lastTime, time);
        if (clip == playing && !hasLooped)
            return;
        Stop(binding);
        playing = clip;
        // A clip can be entered midway: one that starts at 2, first seen at 3.5, plays from 1.5
        // seconds.
        if (clip)
            dynamic_cast<ITrackAudio&>(binding).PlayFrom(track.sounds.at(clip), time - clip->start);
    }

    void Stop(QObject& binding) override
    {
        if (std::exchange(playing, nullptr))
            dynamic_cast<ITrackAudio&>(binding).Stop();
    }

    const AudioTrack& track;
    const TimelineClip* playing = nullptr;
    double lastTime = 0;
};

} // namespace

Track::Track(const QJsonObject& record, const Assets&) : name(record["name"].toString())
{
    // Absent fields raise no error here: a missing start or duration reads as 0, and missing clips
    // give an empty track.
    for (const QJsonValue clip : record["clips"].toArray())
        clips.push_back({clip["start"].toDouble(), clip["duration"].toDouble(), clip.toObject()});
}

const TimelineClip* Track::ClipAt(double time) const
{
    // Where clips overlap, the earlier in the file wins. With clips over 0 to 2 and 2 to 4, time 2
    // still belongs to the first.
    const auto found = std::ranges::find_if(
        clips, [&](const TimelineClip& clip) { return time >= clip.start && time <= clip.start + clip.duration; });
    return found == clips.end() ? nullptr : &*found;
}

std::unique_ptr<TrackPlayer> ActivationTrack::CreatePlayer() const
{
    return std::make_unique<ActivationPlayer>(*this);
}

AnimationTrack::AnimationTrack(const QJsonObject& record, const Assets& assets) : Track(record, assets)
{
    // The easing shapes each stretch between two neighbouring keys, not the curve as a whole.
    const QEasingCurve easing(record["linear"].toBool() ? QEasingCurve::Linear : QEasingCurve::InOutSine);
    const QJsonObject records = record["curves"].toObject();
    for (const QString& property : records.keys()) {
        AnimationCurve& curve = curves.emplace_back(AnimationCurve{.property = property, .easing = easing});
        for (const QJsonValue key : records[property].toArray())
            curve.keys.push_back(ReadKey(key));
        // AnimationCurve::ValueAt relies on both conditions. Equal times pass, and make the value
        // jump at that moment.
        if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &AnimationCurve::Key::time))
            throw Error(QString("the curve '%1' needs keys in the order of their times").arg(property));
    }
}

std::unique_ptr<TrackPlayer> AnimationTrack::CreatePlayer() const
{
    return std::make_unique<AnimationPlayer>(*this);
}

AudioTrack::AudioTrack(const QJsonObject& record, const Assets& assets) : Track(record, assets)
{
    // The keys are addresses of elements in `clips`, which the base constructor has already
    // filled. Adding, removing or reordering clips afterwards would break the lookup in
    // AudioPlayer.
    for (const TimelineClip& clip : clips)
        sounds[&clip] = QUrl::fromLocalFile(assets.PathOf(clip.data["audio"].toString()));
}

std::unique_ptr<TrackPlayer> AudioTrack::CreatePlayer() const
{
    return std::make_unique<AudioPlayer>(*this);
}

std::shared_ptr<TimelineAsset> TimelineAsset::Read(const Assets& assets, const QString& key)
{
    QJsonParseError parseError;
    const QJsonDocument record = QJsonDocument::fromJson(assets.ReadFile(key), &parseError);
    try {
        if (record.isNull())
            throw Error(parseError.errorString());
        auto timeline = std::make_shared<TimelineAsset>();
        timeline->name = key;
        timeline->duration = record["duration"].toDouble();
        // A missing duration reads as 0 and is refused too. Director takes the time modulo this
        // value when it loops.
        if (timeline->duration <= 0)
            throw Error("its duration must be above 0");
        for (const QJsonValue track : record["tracks"].toArray()) {
            const auto reader = TrackReaders().find(track["kind"].toString());
            if (reader == TrackReaders().end())
                throw Error(QString("'%1' is no kind of track").arg(track["kind"].toString()));
            timeline->tracks.push_back(reader->second(track.toObject(), assets));
        }
        return timeline;
    } catch (const Error& error) {
        // Adds the timeline's key to errors from the track constructors as well, which do not know
        // which file they are reading.
        throw Error(QString("Cannot read the timeline '%1': %2").arg(key, MessageOf(error)));
    }
}

std::map<QString, TimelineAsset::TrackReader>& TimelineAsset::TrackReaders()
{
    // Created on first use, so RegisterTrack can run even during static initialisation.
    // Registering an existing kind replaces its reader.
    static std::map<QString, TrackReader> readers{{"activation", &ReadTrack<ActivationTrack>},
                                                  {"animation", &ReadTrack<AnimationTrack>},
                                                  {"audio", &ReadTrack<AudioTrack>}};
    return readers;
}

} // namespace Engine
