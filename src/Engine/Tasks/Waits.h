#pragma once

#include "Engine/FrameLoop.h"
#include "Engine/Tasks/Task.h"

#include <atomic>
#include <functional>

namespace Engine {

/// A wait that the frame loop tests once a frame. It throws `Cancelled` when its stop token was triggered.
struct [[nodiscard]] FrameWait {
    FramePhase phase = FramePhase::Waits;
    std::uint64_t firstFrame = 0;
    std::function<bool()> isOver;
    std::stop_token stop;
    bool isOverAlready = false;

    bool await_ready() const { return isOverAlready || stop.stop_requested(); }
    void await_resume() const { ThrowIfCancelled(stop); }

    template <std::derived_from<Coroutine> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        if (auto continuation = waiter.promise().Suspend())
            FrameLoop::Current().Schedule(phase, {std::move(*continuation), firstFrame, std::move(isOver), stop});
    }
};

/// Resumes after the updates of the next frame.
FrameWait NextFrame(std::stop_token stop = {});

/// Resumes after the layout of the running frame, or of the next when none runs.
FrameWait EndOfFrame(std::stop_token stop = {});

/// Resumes when `seconds` of frame time have passed.
FrameWait Delay(double seconds, std::stop_token stop = {});

/// Resumes when `condition` holds; it does not wait at all if it holds already.
FrameWait WaitUntil(std::function<bool()> condition, std::stop_token stop = {});

/// A stop token that is triggered when `seconds` of frame time have passed.
class Deadline : private Lifetime {
public:
    explicit Deadline(double seconds);
    std::stop_token Token() const { return _source.get_token(); }

private:
    static Task<> Expire(const Lifetime& owner, std::stop_source source, double seconds);

    std::stop_source _source;
};

/// Runs `work` on a worker thread and delivers its result or error between update and late update. Cancelling ends
/// only the wait, so `work` must own what it uses.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunOnWorker(Work work, std::stop_token stop = {})
{
    struct Job {
        Work work;
        std::optional<Result> result;
        std::exception_ptr error;
        std::atomic<bool> isDone;
    };

    ThrowIfCancelled(stop);
    const auto job = std::make_shared<Job>(std::move(work));
    FrameLoop::Current().StartWorker([job] {
        try {
            job->result.emplace(job->work());
        } catch (...) {
            job->error = std::current_exception();
        }
        job->isDone = true;
    });
    co_await FrameWait{.isOver = [&] { return job->isDone.load(); }, .stop = stop};
    if (job->error)
        std::rethrow_exception(job->error);
    co_return std::move(*job->result);
}

} // namespace Engine
