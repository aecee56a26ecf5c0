/*
 * Drives the life of a coroutine: suspending, resuming, and unwinding when its owner goes. A
 * pointer shared by the coroutine and its continuations is nulled when the frame goes, so a late
 * continuation does nothing.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/FrameLoop.h"

namespace Engine {

void Continuation::Resume() const
{
    if (Coroutine* coroutine = *_coroutine) {
        // Cleared before resuming, since the resumed code may suspend again or free the coroutine.
        coroutine->_isSuspended = false;
        coroutine->_handle.resume();
    }
}

void Continuation::Abandon() const
{
    if (Coroutine* coroutine = *_coroutine)
        coroutine->Abandon();
}

Outcome::~Outcome()
{
    if (_error && !_isObserved)
        LogUnhandled(_error);
}

void Outcome::ThrowIfFailed()
{
    _isObserved = true;
    if (_error)
        std::rethrow_exception(_error);
}

void Outcome::Finish()
{
    _isDone = true;
    for (const Continuation& waiter : std::exchange(_waiters, {}))
        waiter.Resume();
}

void Outcome::Abandon()
{
    if (std::exchange(_isDone, true))
        return;
    _error = std::make_exception_ptr(Cancelled());
    for (const Continuation& waiter : std::exchange(_waiters, {})) {
        if (FrameLoop::Exists())
            FrameLoop::Current().Schedule(FramePhase::Waits, {.continuation = waiter});
        else
            waiter.Abandon();
    }
}

Coroutine::Coroutine(std::shared_ptr<Outcome> outcome, const Lifetime* owner) : _outcome(std::move(outcome))
{
    if (owner && owner->IsAlive()) {
        _owner = owner;
        owner->_tasks.push_back(this);
    } else if (owner) {
        _isAbandoned = true;
    }
}

Coroutine::~Coroutine()
{
    *_self = nullptr;
    LeaveOwner();
}

std::optional<Continuation> Coroutine::Suspend()
{
    if (_isAbandoned) {
        // This destroys the frame that the call came from, so an awaiter must touch nothing of its
        // own afterwards.
        Unwind();
        return std::nullopt;
    }
    _isSuspended = true;
    return Continuation(_self);
}

void Coroutine::Abandon()
{
    LeaveOwner();
    _isAbandoned = true;
    if (_isSuspended)
        Unwind();
}

void Coroutine::LeaveOwner()
{
    if (const Lifetime* owner = std::exchange(_owner, nullptr))
        std::erase(owner->_tasks, this);
}

void Coroutine::Unwind()
{
    // The destructors of the task's locals may complete the very thing it waits for.
    *_self = nullptr;
    _isSuspended = false;
    // The coroutine lives in its frame, so `destroy()` frees this object too; only the local copy
    // of the outcome can be used after it.
    const auto outcome = _outcome;
    _handle.destroy();
    outcome->Abandon();
}

} // namespace Engine
