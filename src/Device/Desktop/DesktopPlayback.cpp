#include "Device/Desktop/DesktopPlayback.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace Device {

DesktopPlayback::DesktopPlayback() = default;

DesktopPlayback::~DesktopPlayback() = default;

void DesktopPlayback::SetClip(const QUrl& clip)
{
    _player.reset();
    _audio.reset();
    _isPlaying = _hasFailed = false;
    _clip = clip;
    if (!clip.isEmpty())
        Open();
}

void DesktopPlayback::Play()
{
    if (!_player || _hasFailed)
        return;
    _isPlaying = true;
    _player->play();
}

void DesktopPlayback::Pause()
{
    _isPlaying = false;
    if (_player && !_hasFailed)
        _player->pause();
}

void DesktopPlayback::Stop()
{
    // Stopping the player itself would blank the picture.
    Pause();
    SetTime(0);
}

double DesktopPlayback::Time() const
{
    // GStreamer may report a position just past the end.
    return _player ? std::clamp(double(_player->position()) / 1000, 0.0, Length()) : 0;
}

void DesktopPlayback::SetTime(double seconds)
{
    if (_player && !_hasFailed)
        _player->setPosition(qRound64(seconds * 1000));
}

double DesktopPlayback::Length() const
{
    return _player ? double(std::max(_player->duration(), qint64(0))) / 1000 : 0;
}

void DesktopPlayback::SetMuted(bool isMuted)
{
    _isMuted = isMuted;
    if (_audio)
        _audio->setMuted(isMuted);
}

void DesktopPlayback::Open()
{
    _audio = std::make_unique<QAudioOutput>();
    _audio->setMuted(_isMuted);
    _player = std::make_unique<QMediaPlayer>();
    _player->setAudioOutput(_audio.get());
    _player->setVideoOutput(_videoOutput);

    connect(_player.get(), &QMediaPlayer::durationChanged, this, &IPlayback::lengthChanged);

    // Queued, so that a listener may replace the clip, and dropped with the player when one does.
    const QPointer player(_player.get());
    const auto onError = [this, player](QMediaPlayer::Error, const QString& reason) {
        if (player)
            Fail(reason);
    };
    const auto onStatus = [this, player](QMediaPlayer::MediaStatus status) {
        if (player && status == QMediaPlayer::EndOfMedia && std::exchange(_isPlaying, false))
            emit ended();
    };
    connect(player, &QMediaPlayer::errorOccurred, this, onError, Qt::QueuedConnection);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, onStatus, Qt::QueuedConnection);

    _player->setSource(_clip);
    // Shows the first picture.
    _player->pause();
}

void DesktopPlayback::Fail(const QString& reason)
{
    _isPlaying = false;
    if (!std::exchange(_hasFailed, true))
        emit failed(reason);
}

} // namespace Device
