#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QVideoFrame;

namespace Device {

/// One clip in GStreamer's own player element. No call waits for GStreamer: state changes, seeks and the teardown run
/// in order on a thread of the pipeline's own, and what the pipeline reports comes back on the main thread. Destroying
/// it may happen inside any of its callbacks.
class MediaPipeline : public QObject {
public:
    struct Listener {
        /// The first picture comes while paused, and again after each seek.
        std::function<void(const QVideoFrame&)> onFrame;
        std::function<void()> onLength;
        std::function<void()> onEnd;
        std::function<void(const QString& reason)> onError;
    };

    enum class Kind { Sound, Video, SilentLoop };

    MediaPipeline(const QUrl& clip, Kind kind, Listener listener);
    ~MediaPipeline() override;

    void Play();
    void Pause();
    void Seek(double seconds);
    void SetMuted(bool isMuted);

    double Time() const;
    /// 0 until it is known.
    double Length() const { return _length; }

private:
    struct Shared;

    void Post(std::function<void(Shared&)> job);
    void TakeNews();
    void OnPrerolled();
    void UpdateLength();

    std::shared_ptr<Shared> _shared;
    Kind _kind;
    Listener _listener;
    bool _isPrerolled = false;
    bool _wantsPlaying = false;
    bool _isAtEnd = false;
    bool _hasFailed = false;
    std::optional<double> _pendingSeek;
    /// Until the seek has taken effect, the position reads as its target.
    std::optional<double> _seekTarget;
    int _seeksPosted = 0;
    bool _hasSettled = false;
    double _length = 0;
};

} // namespace Device
