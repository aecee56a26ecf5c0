#include "Device/Playback.h"

#include "Engine/Log.h"

namespace Device {

void MediaSource::OnInjected()
{
    Engine::Listen(&Playback(), &IPlayback::failed, this, [this](const QString& reason) {
        Engine::Log::Error(QString("Cannot play '%1': %2").arg(Playback().Clip().toLocalFile(), reason));
    });
}

void MediaSource::OnDisabled()
{
    Playback().Stop();
}

void AudioSource::PlayFrom(const QUrl& clip, double seconds)
{
    Playback().SetClip(clip);
    Playback().SetTime(seconds);
    Playback().Play();
}

void VideoPlayer::OnInjected()
{
    MediaSource::OnInjected();
    Playback().SetVideoOutput(output);
}

} // namespace Device
