/*
 * Starts its timeline when the component starts and at each later enabling, and stops it on
 * disabling. An enabling that comes before `OnStarted` is skipped, so the first start does not
 * play twice.
 */
#include "Content/Timeline/TimelinePlayer.h"

#include "Content/Timeline/TimelineController.h"

namespace Content {

void TimelinePlayer::OnStarted()
{
    _isInitialized = true;
    Play();
}

void TimelinePlayer::OnEnabled()
{
    if (_isInitialized)
        Play();
}

void TimelinePlayer::OnDisabled()
{
    if (TimelineController* controller = _timelineController.Find())
        controller->Stop();
}

void TimelinePlayer::Play()
{
    _timelineController->Play(Engine::Assets::Of(*this).Get<Engine::TimelineAsset>(timelineAsset), isLoop);
}

} // namespace Content
