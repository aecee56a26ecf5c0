/*
 * Drives the frames from a precise timer or from direct calls of `Step`, which takes running
 * components and scheduled waits through a fixed order of phases. Work that turns up during a
 * phase goes into the same member vectors that the phase reads, so the loops here either go by
 * index or first swap the vector for an empty one. Destroyed objects are queued and deleted at the
 * end of the frame, when the callbacks that may still use them have returned.
 */
#include "Engine/FrameLoop.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Stage.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QThreadPool>
#include <QTimer>

namespace Engine {
namespace {

constexpr int FrameIntervalMs = 16;

/// A stall counts as no more than this, so that it neither flings animations nor uses up a time limit.
constexpr double LongestFrame = 1.0 / 3;

/// Layouts that keep disturbing each other go on in the next frame.
constexpr int MostLayoutPasses = 8;

FrameLoop* current = nullptr;

} // namespace

FrameLoop::FrameLoop() : _workers(std::make_unique<QThreadPool>())
{
    Q_ASSERT(!current);
    current = this;
}

FrameLoop::~FrameLoop()
{
    // `current` is cleared last, so code that runs while objects are freed and waits abandoned can
    // still reach the loop. The waits are drained repeatedly because an unwinding task may
    // schedule another.
    WaitForWorkers();
    FreeDestroyed();
    while (!_waits.empty() || !_endOfFrameWaits.empty()) {
        for (auto* waits : {&_waits, &_endOfFrameWaits}) {
            for (const Wait& wait : std::exchange(*waits, {}))
                wait.continuation.Abandon();
        }
    }
    current = nullptr;
}

bool FrameLoop::Exists()
{
    return current;
}

FrameLoop& FrameLoop::Current()
{
    if (!current)
        ThrowMissing<FrameLoop>();
    return *current;
}

void FrameLoop::Run()
{
    QElapsedTimer clock;
    clock.start();
    _timer = std::make_unique<QTimer>();
    _timer->setTimerType(Qt::PreciseTimer);
    _timer->callOnTimeout([this, clock, last = qint64(0)]() mutable {
        const qint64 now = clock.nsecsElapsed();
        // The time since the previous tick, in seconds, is capped: a tick that comes 0.5 s late
        // advances the loop's time by a third of a second, and the rest is dropped.
        Step(std::min(double(now - std::exchange(last, now)) * 1e-9, LongestFrame));
    });
    _timer->start(FrameIntervalMs);
}

void FrameLoop::Pause()
{
    if (_timer)
        _timer->stop();
}

void FrameLoop::Step(double frameTime)
{
    // Some of Qt's media calls spin the event loop.
    if (_isStepping)
        return;
    const QScopedValueRollback stepping(_isStepping, true);

    ++_frame;
    _time += frameTime;
    _frameTime = frameTime;

    // Components that stopped running left nulls behind. They are removed here, before the first
    // pass, because erasing during a pass would shift the indices.
    std::erase(_running, nullptr);
    ForEachRunning(&Component::Start);
    ForEachRunning(&Component::Update);
    ResumeWaits(_waits);
    ForEachRunning(&Component::LateUpdate);
    LayOut();
    ResumeWaits(_endOfFrameWaits);
    FreeDestroyed();
}

void FrameLoop::Schedule(FramePhase phase, Wait wait)
{
    (phase == FramePhase::Waits ? _waits : _endOfFrameWaits).push_back(std::move(wait));
}

void FrameLoop::StartWorker(std::function<void()> work)
{
    _workers->start(std::move(work));
}

void FrameLoop::WaitForWorkers()
{
    _workers->waitForDone();
}

void FrameLoop::FreeAfterFrame(QObject* object)
{
    _destroyed.emplace_back(object);
}

void FrameLoop::LayOut()
{
    if (_isLayingOut)
        return;
    const QScopedValueRollback layingOut(_isLayingOut, true);
    for (int pass = 0; pass < MostLayoutPasses; ++pass) {
        if (Stage::Exists())
            Stage::Current().Polish();
        if (_awaitingLayout.empty())
            break;
        // The swap lets `OnLayout` request another layout, which then lands in the fresh vector
        // and is handled in the next pass.
        for (const Ref<Component>& component : std::exchange(_awaitingLayout, {})) {
            if (component)
                component->LayOut();
        }
    }
}

void FrameLoop::ForEachRunning(void (Component::*step)())
{
    // By index: a callback may enable further components.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        if (Component* component = _running[i])
            component->Run(step);
    }
}

void FrameLoop::ResumeWaits(std::vector<Wait>& waits)
{
    std::vector<Wait> kept;
    for (Wait& wait : std::exchange(waits, {})) {
        if (!wait.continuation.IsWaiting())
            continue;
        try {
            // `firstFrame` comes before the other conditions: with 12, a wait seen in frame 11 is
            // kept even if its stop was requested. From frame 12 on, it resumes on a stop, without
            // an `isOver`, or once `isOver` gives true.
            if (_frame >= wait.firstFrame && (wait.stop.stop_requested() || !wait.isOver || wait.isOver()))
                wait.continuation.Resume();
            else
                kept.push_back(std::move(wait));
        } catch (...) {
            LogUnhandled(std::current_exception());
            wait.continuation.Abandon();
        }
    }
    // Waits scheduled while others resumed are already in `waits`. The kept ones go in front of
    // them, which preserves the order of scheduling.
    waits.insert(waits.begin(), std::move_iterator(kept.begin()), std::move_iterator(kept.end()));
}

void FrameLoop::FreeDestroyed()
{
    while (!_destroyed.empty()) {
        for (const QPointer<QObject>& object : std::exchange(_destroyed, {}))
            delete object.data();
    }
}

} // namespace Engine
