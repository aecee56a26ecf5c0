/*
 * Draws a video's latest picture in a QML item and ties playback to a scene object. `Show` and
 * each resize go through `Fit`, which sets the rectangle that `updatePaintNode` later draws into.
 * Media sources log failures once injected and stop when disabled.
 */
#include "Device/Playback.h"

#include "Engine/Log.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Device {

void VideoPicture::Show(QImage picture)
{
    _picture = std::move(picture);
    Fit();
    update();
}

void VideoPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    Fit();
}

void VideoPicture::Fit()
{
    QRectF fitted;
    if (!_picture.isNull() && !size().isEmpty()) {
        // A 1920x1080 picture in a 400x400 item becomes 400x225 and, centred, starts at y = 87.5.
        fitted.setSize(QSizeF(_picture.size()).scaled(size(), Qt::KeepAspectRatio));
        fitted.moveCenter(boundingRect().center());
    }
    if (std::exchange(_contentRect, fitted) != fitted)
        emit contentRectChanged();
}

QSGNode* VideoPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The node owns its texture, so this also frees the picture drawn before.
    delete old;
    if (_picture.isNull() || _contentRect.isEmpty())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(_picture));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(_contentRect);
    return node;
}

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
    // Setting a clip stops the one before, so the start time has to follow it.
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
