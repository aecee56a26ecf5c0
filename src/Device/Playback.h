#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Timeline/TimelineAsset.h"

#include <QImage>
#include <QQuickItem>
#include <QUrl>

namespace Device {

/// Where a video's pictures are shown: each fitted into the item, as large as it goes without being cut.
class VideoPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF contentRect READ ContentRect NOTIFY contentRectChanged)

public:
    VideoPicture() { setFlag(ItemHasContents); }

    /// A null picture shows nothing.
    void Show(QImage picture);
    const QImage& Picture() const { return _picture; }

    /// Where the picture lies in the item; empty while there is none.
    QRectF ContentRect() const { return _contentRect; }

signals:
    void contentRectChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Fit();

    QImage _picture;
    QRectF _contentRect;
};

/// Plays one sound or video file. Times are in seconds.
class IPlayback : public QObject {
    Q_OBJECT

public:
    /// Stops what played before. An empty address clears the clip.
    virtual void SetClip(const QUrl& clip) = 0;
    virtual QUrl Clip() const = 0;

    /// Where a video's pictures go; none for a sound.
    virtual void SetVideoOutput(VideoPicture* output) = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Returns to the start.
    virtual void Stop() = 0;
    /// True from `Play` on, also while the clip is still being opened.
    virtual bool IsPlaying() const = 0;

    virtual double Time() const = 0;
    virtual void SetTime(double seconds) = 0;
    /// 0 until it is known.
    virtual double Length() const = 0;

    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool isMuted) = 0;

signals:
    void lengthChanged();
    void ended();
    void failed(const QString& reason);
};

/// A playback that belongs to a scene object: it stops when disabled, and logs a clip that cannot be played.
class MediaSource : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    IPlayback& Playback() const { return *_playback; }

protected:
    void OnInjected() override;
    void OnDisabled() override;

    Engine::Injected<IPlayback> _playback{this};
};

class AudioSource : public MediaSource, public Engine::ITrackAudio {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayFrom(const QUrl& clip, double seconds) override;
    void Stop() override { Playback().Stop(); }
};

class VideoPlayer : public MediaSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Device::VideoPicture* output MEMBER output)

protected:
    void OnInjected() override;

private:
    VideoPicture* output = nullptr;
};

} // namespace Device
