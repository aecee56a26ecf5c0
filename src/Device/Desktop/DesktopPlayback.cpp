/*
 * Plays one clip at a time by translating playback calls into calls on a pipeline that is replaced
 * with each clip. The pipeline's news comes back through the listener built in Open, which updates
 * the flags and emits the signals. The video output has to be set before the clip, because its
 * presence decides whether the pipeline is made for pictures at all.
 */
#include "Device/Desktop/DesktopPlayback.h"

#include "Device/Desktop/DesktopCamera.h"
#include "Device/Desktop/MediaPipeline.h"

#include <QVideoFrame>

namespace Device {

DesktopPlayback::DesktopPlayback() = default;

DesktopPlayback::~DesktopPlayback() = default;

void DesktopPlayback::SetClip(const QUrl& clip)
{
    // The old pipeline goes first, so none of its pictures or errors can reach the state set up
    // for the new clip.
    _pipeline.reset();
    _isPlaying = _hasFailed = false;
    _clip = clip;
    if (_screen)
        _screen->Show({});
    if (!clip.isEmpty())
        Open();
}

void DesktopPlayback::Play()
{
    if (!_pipeline || _hasFailed)
        return;
    _isPlaying = true;
    _pipeline->Play();
}

void DesktopPlayback::Pause()
{
    _isPlaying = false;
    if (_pipeline && !_hasFailed)
        _pipeline->Pause();
}

void DesktopPlayback::Stop()
{
    // Pausing keeps the picture, where stopping the pipeline would blank it.
    Pause();
    SetTime(0);
}

double DesktopPlayback::Time() const
{
    if (!_pipeline)
        return 0;
    // GStreamer may report a position just past the end.
    const double time = std::max(_pipeline->Time(), 0.0);
    // With a length of 10, a position of 10.02 is reported as 10. A length of 0 means that it is
    // not known yet, and the position is then left uncapped.
    return Length() > 0 ? std::min(time, Length()) : time;
}

void DesktopPlayback::SetTime(double seconds)
{
    if (_pipeline && !_hasFailed)
        _pipeline->Seek(seconds);
}

double DesktopPlayback::Length() const
{
    return _pipeline ? _pipeline->Length() : 0;
}

void DesktopPlayback::SetMuted(bool isMuted)
{
    _isMuted = isMuted;
    if (_pipeline)
        _pipeline->SetMuted(isMuted);
}

void DesktopPlayback::Open()
{
    // Everything arrives in an event of its own, so a listener may replace the clip.
    MediaPipeline::Listener listener{
        .onFrame =
            [this](const QVideoFrame& frame) {
                if (_screen)
                    _screen->Show(PictureOf(frame));
            },
        .onLength = [this] { emit lengthChanged(); },
        .onEnd =
            [this] {
                // Pause clears the flag, so an end that arrives after it is not announced.
                if (std::exchange(_isPlaying, false))
                    emit ended();
            },
        .onError = [this](const QString& reason) { Fail(reason); },
    };
    const auto kind = _screen ? MediaPipeline::Kind::Video : MediaPipeline::Kind::Sound;
    _pipeline = std::make_unique<MediaPipeline>(_clip, kind, std::move(listener));
    // The mute setting outlives clips, so each new pipeline has to be told.
    if (_isMuted)
        _pipeline->SetMuted(true);
}

void DesktopPlayback::Fail(const QString& reason)
{
    _isPlaying = false;
    // Only the first error of a clip is announced; from then on Play and SetTime do nothing until
    // SetClip clears the flag.
    if (!std::exchange(_hasFailed, true))
        emit failed(reason);
}

} // namespace Device
