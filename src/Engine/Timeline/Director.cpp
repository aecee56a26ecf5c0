/*
 * Advances a timeline's clock and hands the time to one player per track. Evaluate creates the
 * players on its first call after a stop, and Stop rewinds and lets them finish. Bound objects are
 * looked up by track name on each call.
 */
#include "Engine/Timeline/Director.h"

#include "Engine/Log.h"

namespace Engine {

void Director::SetTimeline(std::shared_ptr<TimelineAsset> timeline)
{
    // Must come before the assignment, since the players refer to tracks that the old timeline
    // owns.
    Stop();
    _timeline = std::move(timeline);
}

QObject* Director::Binding(const Track& track) const
{
    const auto found = _bindings.find(track.name);
    return found == _bindings.end() ? nullptr : found->second;
}

void Director::Play()
{
    _isPlaying = _timeline != nullptr;
    Evaluate();
}

void Director::Pause()
{
    // This last pass with `_isPlaying` false is what silences the audio players.
    if (std::exchange(_isPlaying, false))
        Evaluate();
}

void Director::Stop()
{
    _isPlaying = false;
    _time = 0;
    for (const auto& [track, player] : std::exchange(_players, {})) {
        if (QObject* binding = Binding(*track); binding && player)
            player->Stop(*binding);
    }
}

void Director::Evaluate()
{
    if (_timeline && _players.empty()) {
        for (const auto& track : _timeline->tracks)
            _players.emplace_back(track.get(), track->CreatePlayer());
    }
    for (auto& [track, player] : _players) {
        try {
            if (QObject* binding = Binding(*track); binding && player)
                player->Evaluate(*binding, _time, _isPlaying);
        } catch (const std::exception& error) {
            Log::Error(
                QString("The track '%1' of '%2' failed: %3").arg(track->name, _timeline->name, MessageOf(error)));
            // The emptied entry stays in the list, so the track is skipped and the players are not
            // created anew.
            player.reset();
        }
    }
}

void Director::OnUpdate()
{
    if (!_isPlaying)
        return;
    _time += FrameTime();
    // With a duration of 10, 10.5 becomes 0.5 when looping and 10 when holding. Holding does not
    // end the run.
    _time = _wrapMode == WrapMode::Loop ? std::fmod(_time, _timeline->duration) : std::min(_time, _timeline->duration);
    Evaluate();
}

} // namespace Engine
