/*
 * Builds the waits that tasks `co_await`, each a `FrameWait` that the frame loop resumes.
 */
#include "Engine/Tasks/Waits.h"

namespace Engine {

FrameWait NextFrame(std::stop_token stop)
{
    return {.firstFrame = FrameLoop::Current().Frame() + 1, .stop = std::move(stop)};
}

FrameWait EndOfFrame(std::stop_token stop)
{
    return {.phase = FramePhase::EndOfFrame, .stop = std::move(stop)};
}

FrameWait Delay(double seconds, std::stop_token stop)
{
    // Without the tolerance, ten frames of 0.1 s would fall short of one second.
    constexpr double Tolerance = 1e-6;
    FrameWait wait = NextFrame(std::move(stop));
    // The end is fixed when `Delay` is called, not when it is awaited: called at 2.0 for 1 second,
    // it is over from 2.999999 on.
    wait.isOver = [end = Now() + seconds - Tolerance] { return Now() >= end; };
    return wait;
}

FrameWait WaitUntil(std::function<bool()> condition, std::stop_token stop)
{
    FrameWait wait = NextFrame(std::move(stop));
    wait.isOverAlready = condition();
    wait.isOver = std::move(condition);
    return wait;
}

Deadline::Deadline(double seconds)
{
    // Passing `*this` binds the task to the deadline, so destroying the deadline drops the wait;
    // the copied source shares its stop state.
    Expire(*this, _source, seconds);
}

Task<> Deadline::Expire(const Lifetime&, std::stop_source source, double seconds)
{
    co_await Delay(seconds);
    source.request_stop();
}

} // namespace Engine
