/*
 * Drives a medium from the play and mute buttons and shows its position on the slider and as
 * remaining time. Loading connects the buttons and the medium's signals through `_whileLoaded`,
 * then sets the clip; while it plays, the coroutine `FollowPlayback` refreshes the display each
 * frame. The video and audio players add only how their clip is accepted or awaited and where the
 * mute choice is kept.
 */
#include "Content/Player/TimeBasedPlayerUi.h"

#include <QTime>

namespace Content {
namespace {

/// A clip counts as over within this share of its length from the end.
constexpr double EndTolerance = 0.001;

} // namespace

using Device::IPlayback;
using Shell::ToggleButtonUi;

void TimeBasedPlayerUi::Play(bool isPlay)
{
    const bool hasClip = !Medium().Clip().isEmpty();
    if (hasClip && isPlay) {
        Medium().Play();
        // Restarting cancels the loop of an earlier `Play`, so that a repeated call does not leave
        // two loops refreshing.
        FollowPlayback(_following.Restart());
    } else if (hasClip) {
        Medium().Pause();
    }
    // Set from the medium's own state, so a toggle pressed without a clip falls back to what the
    // medium reports.
    Engine::Required(*this, playButton, "playButton").SetState(IsPlaying(), false);
}

void TimeBasedPlayerUi::Stop()
{
    _following.Cancel();
    Engine::Required(*this, playButton, "playButton").SetState(false, false);
    Medium().Stop();
    // Comes after the medium has stopped, so that the slider and the time show where it now
    // stands.
    Refresh();
}

void TimeBasedPlayerUi::Mute(bool isMute)
{
    // `IsMute` gives a reference to a static of the player's kind, so the choice also holds for
    // the next player of that kind that loads.
    IsMute() = isMute;
    Medium().SetMuted(isMute);
}

void TimeBasedPlayerUi::UnLoad()
{
    // Disconnected before the clip is emptied, so that signals of the medium caused by this no
    // longer call back into the player.
    _whileLoaded.Clear();
    Medium().SetClip({});
    Stop();
    PlayerUi::UnLoad();
}

void TimeBasedPlayerUi::InitializeOnLoad()
{
    PlayerUi::InitializeOnLoad();
    Engine::Required(*this, playButton, "playButton").SetState(false, false);
    Engine::Required(*this, muteButton, "muteButton").SetState(IsMute(), false);
    Mute(IsMute());

    // Keeps a second load without an `UnLoad` between from connecting the handlers twice.
    _whileLoaded.Clear();
    _whileLoaded.Add(playButton, &ToggleButtonUi::toggleEvent, this, [this](bool isOn) { Play(isOn); });
    _whileLoaded.Add(muteButton, &ToggleButtonUi::clickEvent, this, &TimeBasedPlayerUi::ToggleMute);
    _whileLoaded.Add(&Medium(), &IPlayback::lengthChanged, this, &TimeBasedPlayerUi::Refresh);
    _whileLoaded.Add(&Medium(), &IPlayback::ended, this, &TimeBasedPlayerUi::Stop);
    _whileLoaded.Add(&Medium(), &IPlayback::failed, this, &TimeBasedPlayerUi::Stop);
}

void TimeBasedPlayerUi::SetClip(const QUrl& clip)
{
    Medium().SetClip(clip);
    Refresh();
}

void TimeBasedPlayerUi::Seek(double seconds)
{
    // In a clip of 60 seconds, `Rewind` at 3 asks for -2 and gets 0, and `Forward` at 58 asks for
    // 63 and gets 60.
    Medium().SetTime(std::clamp(seconds, 0.0, TotalTime()));
    Refresh();
}

Engine::Task<> TimeBasedPlayerUi::FollowPlayback(std::stop_token stop)
{
    while (IsPlaying()) {
        co_await Engine::EndOfFrame(stop);
        // A clip of 200 seconds counts as over from about 199.8. While the length is 0 the
        // normalized time is 0 too, so the clip is not taken for finished.
        if (std::abs(NormalizedTime() - 1) <= EndTolerance)
            Stop();
        else
            Refresh();
    }
}

void TimeBasedPlayerUi::Refresh()
{
    // Fractions of a second are cut off: 125.7 seconds left show as 02:05.
    if (hasRemainingTime && remainingTime)
        remainingTime->SetText(QTime(0, 0).addSecs(int(RemainingTime())).toString("mm:ss"));
    // A slider that is being dragged keeps its place instead of jumping back to the playing
    // position.
    if (hasSlider && slider && !slider->IsPressed())
        slider->SetValue(NormalizedTime());
}

bool VideoPlayerUi::Load(const IMediaClip* clipModel, MediaPanelController* panelController)
{
    const auto* model = Accept<VideoClipModel>(clipModel, panelController);
    if (model)
        Load(model->Clip);
    return model;
}

void VideoPlayerUi::Load(const QUrl& clip)
{
    SetActiveMediaPanel(true);
    InitializeOnLoad();
    SetClip(clip);
}

bool AudioPlayerUi::Load(const IMediaClip* clipModel, MediaPanelController* panelController)
{
    const auto* model = Accept<AudioClipModel>(clipModel, panelController);
    if (model)
        Load(model->Clip);
    return model;
}

Engine::Task<> AudioPlayerUi::Load(std::shared_ptr<AudioAddressable> clip)
{
    const std::stop_token stop = _arrival.Restart();
    // A sound that fails ends this load with its error, which is logged once more as nobody awaits it.
    const std::shared_ptr<AudioClip> sound = clip ? co_await clip->LoadContent() : nullptr;
    // The stop request has to be looked at after the wait, since `UnLoad` or a newer `Load` may
    // have come in the meantime.
    if (!sound || stop.stop_requested())
        co_return;

    Engine::Required(*this, buttonPanel, "buttonPanel").SetActive(true);
    InitializeOnLoad();
    SetClip(sound->source);
    if (!IsMute())
        Play(true);
}

void AudioPlayerUi::UnLoad()
{
    // Cancelled first, so that a sound still on its way does not open the panel again.
    _arrival.Cancel();
    TimeBasedPlayerUi::UnLoad();
    Engine::Required(*this, buttonPanel, "buttonPanel").SetActive(false);
}

void AudioPlayerController::SetData(const IMediaClipHolder* contents)
{
    if (!contents || !audioPlayer)
        return;
    for (const auto& clip : contents->Clips()) {
        // Clips that the player refuses are passed over, and the loop ends at the first one it
        // takes.
        if (audioPlayer->Load(clip.get(), nullptr))
            return;
    }
}

void AudioPlayerController::ClearData()
{
    if (audioPlayer)
        audioPlayer->UnLoad();
}

} // namespace Content
