#pragma once

#include "Engine/Tasks/Task.h"

#include <QPointer>

#include <functional>

class QThreadPool;
class QTimer;

namespace Engine {

class Component;

enum class FramePhase { Waits, EndOfFrame };

/// Runs the frames: `OnStarted`, `OnUpdate`, waits and worker results, `OnLateUpdate`, layout, end-of-frame waits.
/// Input arrives between frames. There is one loop at a time, and it forces no repaint.
class FrameLoop {
public:
    struct Wait {
        Continuation continuation;
        std::uint64_t firstFrame = 0;
        std::function<bool()> isOver;
        std::stop_token stop;
    };

    FrameLoop();
    ~FrameLoop();
    Q_DISABLE_COPY_MOVE(FrameLoop)

    static bool Exists();
    static FrameLoop& Current();

    /// Steps on the real clock, from Qt's event loop, until `Pause`.
    void Run();
    void Pause();

    /// Runs one frame that lasts `frameTime` seconds.
    void Step(double frameTime);

    std::uint64_t Frame() const { return _frame; }
    double Time() const { return _time; }
    double FrameTime() const { return _frameTime; }

    /// The components that are enabled on active objects, in the order in which they came to be so; may hold nulls.
    const std::vector<Component*>& Running() const { return _running; }

    void Schedule(FramePhase phase, Wait wait);
    void StartWorker(std::function<void()> work);
    void WaitForWorkers();
    void FreeAfterFrame(QObject* object);

    /// Brings Qt's layouts and the components' own up to date now.
    void LayOut();

private:
    friend Component;

    void ForEachRunning(void (Component::*step)());
    void ResumeWaits(std::vector<Wait>& waits);
    void FreeDestroyed();

    std::uint64_t _frame = 0;
    double _time = 0;
    double _frameTime = 0;
    bool _isStepping = false;
    bool _isLayingOut = false;
    std::vector<Component*> _running;
    std::vector<Ref<Component>> _awaitingLayout;
    std::vector<Wait> _waits;
    std::vector<Wait> _endOfFrameWaits;
    std::vector<QPointer<QObject>> _destroyed;
    std::unique_ptr<QTimer> _timer;
    std::unique_ptr<QThreadPool> _workers;
};

/// Seconds since the loop began.
inline double Now()
{
    return FrameLoop::Current().Time();
}

/// The length of the current frame in seconds.
inline float FrameTime()
{
    return float(FrameLoop::Current().FrameTime());
}

} // namespace Engine
