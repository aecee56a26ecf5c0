#include "Device/Desktop/MediaPipeline.h"

#include "Engine/Errors.h"

#include <QPointer>
#include <QVideoFrame>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace Device {
namespace {

// The player element's flags, as GStreamer numbers them.
constexpr guint PlaysVideo = 1 << 0, PlaysAudio = 1 << 1, ShowsSubtitles = 1 << 2;

/// Runs the threads of pipelines' jobs, and lets the process end only once they have ended, or after a time. Each is
/// joined, not only done, so that none is still ending its thread when the process ends.
class Workers {
public:
    static Workers& Instance()
    {
        static Workers workers;
        return workers;
    }

    void Start(std::function<void()> work)
    {
        const std::lock_guard lock(_mutex);
        JoinEnded();
        _threads.emplace_back([this, work = std::move(work)] {
            work();
            const std::lock_guard lock(_mutex);
            _ended.push_back(std::this_thread::get_id());
            _done.notify_all();
        });
    }

    ~Workers()
    {
        std::unique_lock lock(_mutex);
        _done.wait_for(lock, std::chrono::seconds(10), [this] { return _ended.size() == _threads.size(); });
        JoinEnded();
        for (std::thread& stuck : _threads)
            stuck.detach();
    }

private:
    /// Call with `_mutex` held. An ended thread needs it no more.
    void JoinEnded()
    {
        for (const std::thread::id id : std::exchange(_ended, {})) {
            const auto thread = std::ranges::find(_threads, id, &std::thread::get_id);
            thread->join();
            _threads.erase(thread);
        }
    }

    std::mutex _mutex;
    std::condition_variable _done;
    std::list<std::thread> _threads;
    std::vector<std::thread::id> _ended;
};

/// Runs one pipeline's jobs in the order they were posted, on a thread of its own while there are any, so that a
/// pipeline that is slow to stop holds up no other.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    void Post(std::function<void()> job)
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (std::exchange(_isRunning, true))
            return;
        Workers::Instance().Start([self = shared_from_this()] { self->Drain(); });
    }

private:
    void Drain()
    {
        std::unique_lock lock(_mutex);
        while (!_jobs.empty()) {
            std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            // The last job holds the pipeline, which goes with it.
            job = nullptr;
            lock.lock();
        }
        _isRunning = false;
    }

    std::mutex _mutex;
    std::deque<std::function<void()>> _jobs;
    bool _isRunning = false;
};

/// Calls a copy, since the call may destroy the pipeline and with it the original.
template <class Listener, class... Values>
void Tell(const Listener& listener, const Values&... values)
{
    if (const Listener copy = listener)
        copy(values...);
}

/// A copy, so that GStreamer's buffer goes back to it at once. Planar I420 or packed RGBx, as the sink asked for.
QVideoFrame PictureOf(GstSample* sample)
{
    GstVideoInfo info;
    if (!sample || !gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return {};
    GstVideoFrame source;
    if (!gst_video_frame_map(&source, &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    const Engine::Finally unmap([&] { gst_video_frame_unmap(&source); });
    const int width = GST_VIDEO_INFO_WIDTH(&info), height = GST_VIDEO_INFO_HEIGHT(&info);
    const bool isPacked = GST_VIDEO_INFO_FORMAT(&info) == GST_VIDEO_FORMAT_RGBx;
    if (!isPacked && GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_I420)
        return {};
    QVideoFrame picture(QVideoFrameFormat(QSize(width, height), isPacked ? QVideoFrameFormat::Format_RGBX8888
                                                                         : QVideoFrameFormat::Format_YUV420P));
    if (!picture.map(QVideoFrame::WriteOnly))
        return {};
    for (int plane = 0; plane < (isPacked ? 1 : 3); ++plane) {
        const int rows = plane ? (height + 1) / 2 : height;
        const int bytes = isPacked ? 4 * width : plane ? (width + 1) / 2 : width;
        const auto* from = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&source, plane));
        const int fromStride = GST_VIDEO_FRAME_PLANE_STRIDE(&source, plane);
        for (int row = 0; row < rows; ++row)
            std::memcpy(picture.bits(plane) + row * picture.bytesPerLine(plane), from + row * fromStride, bytes);
    }
    picture.unmap();
    return picture;
}

} // namespace

/// What the pipeline's jobs, GStreamer's threads and the main thread share.
struct MediaPipeline::Shared {
    ~Shared()
    {
        for (GstMessage* message : messages)
            gst_message_unref(message);
        if (bus)
            gst_object_unref(bus);
        if (playbin)
            gst_object_unref(playbin);
    }

    /// Asks the main thread to take the news, once until it has. Call with `mutex` held.
    void Wake()
    {
        if (owner && !std::exchange(isWoken, true))
            QMetaObject::invokeMethod(owner, [owner = owner] { owner->TakeNews(); }, Qt::QueuedConnection);
    }

    void Deliver(GstSample* sample)
    {
        QVideoFrame picture = PictureOf(sample);
        if (sample)
            gst_sample_unref(sample);
        const std::lock_guard lock(mutex);
        if (picture.isValid()) {
            frame = std::move(picture);
            Wake();
        }
    }

    static GstFlowReturn OnSample(GstAppSink* sink, gpointer shared)
    {
        static_cast<Shared*>(shared)->Deliver(gst_app_sink_pull_sample(sink));
        return GST_FLOW_OK;
    }

    static GstFlowReturn OnPreroll(GstAppSink* sink, gpointer shared)
    {
        static_cast<Shared*>(shared)->Deliver(gst_app_sink_pull_preroll(sink));
        return GST_FLOW_OK;
    }

    /// Keeps what the main thread reads, in a queue of its own: the bus would queue a message only after this returns,
    /// and a main thread woken in between would miss it. A message that the handler drops is the handler's to release;
    /// one left unreleased holds the element that sent it, and with it the whole pipeline.
    static GstBusSyncReply OnMessage(GstBus*, GstMessage* message, gpointer data)
    {
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_EOS:
        case GST_MESSAGE_ASYNC_DONE:
        case GST_MESSAGE_DURATION_CHANGED: {
            auto& shared = *static_cast<Shared*>(data);
            const std::lock_guard lock(shared.mutex);
            shared.messages.push_back(message);
            shared.Wake();
            break;
        }
        default:
            gst_message_unref(message);
            break;
        }
        return GST_BUS_DROP;
    }

    std::shared_ptr<Strand> strand = std::make_shared<Strand>();
    GstElement* playbin = nullptr;
    GstBus* bus = nullptr;
    std::atomic<int> seeksDone = 0;
    std::atomic<bool> hasSeekFailed = false;

    std::mutex mutex;
    MediaPipeline* owner = nullptr;
    bool isWoken = false;
    std::optional<QVideoFrame> frame;
    std::deque<GstMessage*> messages;
};

MediaPipeline::MediaPipeline(const QUrl& clip, Kind kind, Listener listener)
    : _shared(std::make_shared<Shared>()), _kind(kind), _listener(std::move(listener))
{
    static const bool isReady = gst_init_check(nullptr, nullptr, nullptr);
    _shared->owner = this;
    GstElement* playbin = isReady ? gst_element_factory_make("playbin", nullptr) : nullptr;
    if (!playbin) {
        QMetaObject::invokeMethod(
            this, [this] { Tell(_listener.onError, QString("GStreamer's player element is missing")); },
            Qt::QueuedConnection);
        _hasFailed = true;
        return;
    }
    _shared->playbin = GST_ELEMENT(gst_object_ref_sink(playbin));

    guint flags = 0;
    g_object_get(playbin, "flags", &flags, nullptr);
    flags &= ~ShowsSubtitles;
    if (kind == Kind::Sound)
        flags &= ~PlaysVideo;
    if (kind == Kind::SilentLoop)
        flags &= ~PlaysAudio;
    g_object_set(playbin, "uri", clip.toEncoded().constData(), "flags", flags, nullptr);

    if (kind != Kind::Sound) {
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        // A video is shown as it comes, so its colours are made here; the camera's tracking reads the planes.
        GstCaps* caps =
            gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, kind == Kind::Video ? "RGBx" : "I420", nullptr);
        // Only the newest picture matters; an old one is dropped rather than holding up the stream.
        g_object_set(sink, "caps", caps, "max-buffers", 1, "drop", TRUE, "sync", TRUE, nullptr);
        gst_caps_unref(caps);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = &Shared::OnPreroll;
        callbacks.new_sample = &Shared::OnSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, _shared.get(), nullptr);
        g_object_set(playbin, "video-sink", sink, nullptr);
    }

    _shared->bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(_shared->bus, &Shared::OnMessage, _shared.get(), nullptr);
    Post([](Shared& shared) { gst_element_set_state(shared.playbin, GST_STATE_PAUSED); });
}

MediaPipeline::~MediaPipeline()
{
    {
        const std::lock_guard lock(_shared->mutex);
        _shared->owner = nullptr;
    }
    if (!_shared->playbin)
        return;
    const std::shared_ptr<Strand> strand = _shared->strand;
    strand->Post([shared = std::move(_shared)] {
        gst_element_set_state(shared->playbin, GST_STATE_NULL);
        gst_bus_set_sync_handler(shared->bus, nullptr, nullptr, nullptr);
    });
}

void MediaPipeline::Play()
{
    if (_hasFailed)
        return;
    if (std::exchange(_isAtEnd, false))
        Seek(0);
    _wantsPlaying = true;
    // A clip that is still being opened goes on to play by itself, unless it must first seek.
    if (!_pendingSeek)
        Post([](Shared& shared) { gst_element_set_state(shared.playbin, GST_STATE_PLAYING); });
}

void MediaPipeline::Pause()
{
    _wantsPlaying = false;
    if (!_hasFailed)
        Post([](Shared& shared) { gst_element_set_state(shared.playbin, GST_STATE_PAUSED); });
}

void MediaPipeline::Seek(double seconds)
{
    if (_hasFailed)
        return;
    _isAtEnd = false;
    _seekTarget = seconds;
    if (!_isPrerolled) {
        _pendingSeek = seconds;
        return;
    }
    ++_seeksPosted;
    _hasSettled = false;
    const auto nanoseconds = gint64(std::max(seconds, 0.0) * GST_SECOND);
    Post([nanoseconds](Shared& shared) {
        const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
        if (!gst_element_seek_simple(shared.playbin, GST_FORMAT_TIME, flags, nanoseconds))
            shared.hasSeekFailed = true;
        ++shared.seeksDone;
        const std::lock_guard lock(shared.mutex);
        shared.Wake();
    });
}

void MediaPipeline::SetMuted(bool isMuted)
{
    if (!_hasFailed)
        Post([isMuted](Shared& shared) { g_object_set(shared.playbin, "mute", gboolean(isMuted), nullptr); });
}

double MediaPipeline::Time() const
{
    if (_seekTarget)
        return *_seekTarget;
    gint64 position = 0;
    if (!_isPrerolled || !gst_element_query_position(_shared->playbin, GST_FORMAT_TIME, &position))
        return 0;
    return double(position) / GST_SECOND;
}

void MediaPipeline::Post(std::function<void(Shared&)> job)
{
    _shared->strand->Post([shared = _shared, job = std::move(job)] { job(*shared); });
}

void MediaPipeline::TakeNews()
{
    std::optional<QVideoFrame> frame;
    std::deque<GstMessage*> messages;
    {
        const std::lock_guard lock(_shared->mutex);
        _shared->isWoken = false;
        frame = std::exchange(_shared->frame, {});
        messages = std::exchange(_shared->messages, {});
    }
    const QPointer alive(this);
    const Engine::Finally release([&] {
        for (GstMessage* message : messages)
            gst_message_unref(message);
    });
    for (GstMessage* message : messages) {
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ERROR: {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            const QString reason = QString::fromUtf8(error ? error->message : "unknown error");
            g_clear_error(&error);
            if (!std::exchange(_hasFailed, true))
                Tell(_listener.onError, reason);
            break;
        }
        case GST_MESSAGE_EOS:
            _isAtEnd = true;
            if (_kind == Kind::SilentLoop)
                Seek(0);
            else
                Tell(_listener.onEnd);
            break;
        case GST_MESSAGE_ASYNC_DONE:
            _hasSettled = true;
            if (!_isPrerolled)
                OnPrerolled();
            UpdateLength();
            break;
        case GST_MESSAGE_DURATION_CHANGED:
            UpdateLength();
            break;
        default:
            break;
        }
        if (!alive)
            return;
    }
    // A seek has taken effect once it has been made and the pipeline has settled since, or once it failed.
    const bool hasSeekFailed = _shared->hasSeekFailed.exchange(false);
    if (_isPrerolled && _shared->seeksDone == _seeksPosted && (_hasSettled || hasSeekFailed))
        _seekTarget.reset();
    if (frame)
        Tell(_listener.onFrame, *frame);
}

void MediaPipeline::OnPrerolled()
{
    _isPrerolled = true;
    if (_hasFailed)
        return;
    if (const auto seconds = std::exchange(_pendingSeek, {})) {
        Seek(*seconds);
        if (_wantsPlaying)
            Play();
    }
}

void MediaPipeline::UpdateLength()
{
    gint64 duration = 0;
    if (!gst_element_query_duration(_shared->playbin, GST_FORMAT_TIME, &duration) || duration <= 0)
        return;
    if (const double length = double(duration) / GST_SECOND; length != std::exchange(_length, length))
        Tell(_listener.onLength);
}

} // namespace Device
