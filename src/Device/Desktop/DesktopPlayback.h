#pragma once

#include "Device/Playback.h"

#include <QPointer>

namespace Device {

class MediaPipeline;

/// Playback through a GStreamer pipeline of its own for each clip, so that nothing is set up until there is one, and
/// no state of an earlier clip, such as its error, lingers.
class DesktopPlayback : public IPlayback {
public:
    DesktopPlayback();
    ~DesktopPlayback() override;

    void SetClip(const QUrl& clip) override;
    QUrl Clip() const override { return _clip; }
    void SetVideoOutput(VideoPicture* output) override { _screen = output; }

    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override { return _isPlaying; }

    double Time() const override;
    void SetTime(double seconds) override;
    double Length() const override;

    bool IsMuted() const override { return _isMuted; }
    void SetMuted(bool isMuted) override;

private:
    void Open();
    void Fail(const QString& reason);

    QUrl _clip;
    QPointer<VideoPicture> _screen;
    std::unique_ptr<MediaPipeline> _pipeline;
    bool _isPlaying = false;
    bool _isMuted = false;
    bool _hasFailed = false;
};

} // namespace Device
