#pragma once

#include "Engine/Timeline/TimelineAsset.h"

namespace Engine {

enum class WrapMode { Hold, Loop };

/// Plays one timeline at a time on the objects bound to its tracks' names. A track without a binding does nothing; one
/// that fails is logged and sits out the rest of the run.
class Director : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Stops the timeline before it.
    void SetTimeline(std::shared_ptr<TimelineAsset> timeline);
    void SetWrapMode(WrapMode wrapMode) { _wrapMode = wrapMode; }

    QObject* Binding(const Track& track) const;
    void SetBinding(const Track& track, QObject* binding) { _bindings[track.name] = binding; }

    double Time() const { return _time; }
    void SetTime(double seconds) { _time = seconds; }
    bool IsPlaying() const { return _isPlaying; }

    void Play();
    void Pause();
    void Stop();

    /// Brings the scene to the state at the current time.
    void Evaluate();

protected:
    void OnUpdate() override;
    void OnDisabled() override { Stop(); }

private:
    std::shared_ptr<TimelineAsset> _timeline;
    std::vector<std::pair<const Track*, std::unique_ptr<TrackPlayer>>> _players;
    std::map<QString, QPointer<QObject>> _bindings;
    WrapMode _wrapMode = WrapMode::Hold;
    double _time = 0;
    bool _isPlaying = false;
};

} // namespace Engine
