/*
 * Hands camera frames and target changes to a tracker that lives on a worker thread, and hands
 * finished pictures with their poses back. A frame goes from the camera's callback through `Offer`
 * to `Run`, which converts and tracks it, and leaves through `Take`. Target changes travel as
 * queued commands, so the tracker itself is touched by that one thread and needs no lock. The
 * mutex guards what is exchanged: the commands, the waiting frame, the finished one and
 * `_isWanted`.
 */
#include "Device/Desktop/DesktopArEngine.h"

#include "Engine/Errors.h"
#include "Engine/Log.h"
#include "Tracking/Tracker.h"

#include <QVideoFrame>

#include <condition_variable>
#include <thread>

namespace Device {

using Tracking::Tracker;

namespace {

/// Larger pictures are shown in full but tracked at this size.
constexpr int TrackedSide = 640;

/// `lens` is the camera's, made for pictures of any size; without one, the usual field of view is assumed.
ArFrame Track(Tracker& tracker, const QImage& picture, const std::optional<Tracking::Lens>& lens)
{
    if (picture.isNull())
        return {};
    // The returned lens fits the full picture, while the tracker gets one scaled to the pixels it
    // sees: 1280×720 is tracked at 640×360.
    ArFrame frame{picture, lens ? lens->ScaledTo(picture.size()) : Tracking::Lens::WithFieldOfView(picture.size()), {}};
    const QImage tracked = std::max(picture.width(), picture.height()) > TrackedSide
                               ? picture.scaled(TrackedSide, TrackedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               : picture;
    if (const auto observation = tracker.Process(tracked, frame.lens.ScaledTo(tracked.size())))
        frame.poses[observation->target] = observation->pose;
    return frame;
}

std::optional<Tracking::Lens> LoadLens(const QString& path)
{
    // No path is a normal choice and stays silent; a file that fails to load is logged. Both give
    // no lens, so `Track` falls back to the field of view.
    if (path.isEmpty())
        return {};
    try {
        return Tracking::Lens::Load(path);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error(QString("%1; a field of view of %2° is assumed instead")
                               .arg(Engine::MessageOf(error))
                               .arg(Tracking::UsualFieldOfView));
        return {};
    }
}

} // namespace

/// The tracker's thread and what is handed to and from it.
class DesktopArEngine::Worker {
public:
    using Command = std::function<void(Tracker&)>;

    explicit Worker(std::optional<Tracking::Lens> lens) : _lens(std::move(lens)) {}

    void Post(Command command)
    {
        const std::lock_guard lock(_mutex);
        _commands.push_back(std::move(command));
        _wake.notify_one();
    }

    // Replaces a frame still waiting, so a slow tracker skips pictures instead of falling behind.
    void Offer(const QVideoFrame& frame)
    {
        const std::lock_guard lock(_mutex);
        _waiting = frame;
        _wake.notify_one();
    }

    /// Drops every frame offered so far, the one being tracked included.
    void Discard()
    {
        const std::lock_guard lock(_mutex);
        _waiting.reset();
        _finished.reset();
        _isWanted = false;
    }

    // Empties the slot, so a result is handed out once; a newer result overwrites one not yet
    // taken.
    std::optional<ArFrame> Take()
    {
        const std::lock_guard lock(_mutex);
        return std::exchange(_finished, {});
    }

private:
    void Run(std::stop_token stop)
    {
        Tracker tracker;
        std::unique_lock lock(_mutex);
        // On a stop request the wait can still return true if work is pending, hence the second
        // check. Commands left in the queue are then dropped.
        while (_wake.wait(lock, stop, [this] { return _waiting || !_commands.empty(); }) && !stop.stop_requested()) {
            const std::vector<Command> commands = std::exchange(_commands, {});
            const std::optional<QVideoFrame> video = std::exchange(_waiting, {});
            // A pass with commands alone must not overwrite `_finished` with its empty frame.
            _isWanted = video.has_value();
            // Tracking runs unlocked, so posting, offering and taking need not wait for it.
            lock.unlock();

            // Commands run in the order posted and before the frame taken with them, which is
            // therefore tracked with the new targets.
            for (const Command& command : commands)
                Engine::Guarded([&] { command(tracker); });
            ArFrame frame;
            if (video)
                Engine::Guarded([&] { frame = Track(tracker, PictureOf(*video), _lens); });

            lock.lock();
            // `Discard` may have cleared the flag during tracking; the result is then stale and
            // dropped.
            if (_isWanted)
                _finished = std::move(frame);
        }
    }

    const std::optional<Tracking::Lens> _lens;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<Command> _commands;
    std::optional<QVideoFrame> _waiting;
    std::optional<ArFrame> _finished;
    bool _isWanted = false;
    // Declared last: the thread starts when the members it uses exist, and is stopped and joined
    // before they are destroyed.
    std::jthread _thread{[this](std::stop_token stop) { Run(stop); }};
};

DesktopArEngine::DesktopArEngine(QString camera, QString sampleFootage, const QString& lensFile)
    : _lens(LoadLens(lensFile)), _camera(std::move(camera), std::move(sampleFootage),
                                         [this](const QVideoFrame& frame) { StartedWorker().Offer(frame); })
{}

DesktopArEngine::~DesktopArEngine() = default;

void DesktopArEngine::Initialize()
{
    if (!_worker)
        _worker = std::make_unique<Worker>(_lens);
}

void DesktopArEngine::StartCamera()
{
    _camera.Start();
}

void DesktopArEngine::StopCamera()
{
    // The camera stops first, or a frame delivered after the discard would survive it.
    _camera.Stop();
    StartedWorker().Discard();
}

// Returns the number at once, while the file loads later on the worker. A failed load is only
// logged, so a returned number does not prove that the target exists. Numbers start at 1 and are
// not reused.
int DesktopArEngine::AddTarget(const QString& path)
{
    const int target = ++_lastTarget;
    StartedWorker().Post([target, path](Tracker& tracker) {
        try {
            tracker.Add(target, Tracking::Target::Load(path));
            // A new target stays disabled until `SetTargetActive` turns it on.
            tracker.SetEnabled(target, false);
        } catch (const std::runtime_error& error) {
            Engine::Log::Error(Engine::MessageOf(error));
        }
    });
    return target;
}

void DesktopArEngine::RemoveTarget(int target)
{
    StartedWorker().Post([target](Tracker& tracker) { tracker.Remove(target); });
}

void DesktopArEngine::SetTargetActive(int target, bool isActive)
{
    StartedWorker().Post([target, isActive](Tracker& tracker) { tracker.SetEnabled(target, isActive); });
}

std::optional<ArFrame> DesktopArEngine::TakeFrame()
{
    return StartedWorker().Take();
}

// Creates the worker without a lock, so the engine's methods and the camera's callback must share
// one thread.
DesktopArEngine::Worker& DesktopArEngine::StartedWorker()
{
    Initialize();
    return *_worker;
}

} // namespace Device
