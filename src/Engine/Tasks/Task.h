#pragma once

#include "Engine/Errors.h"
#include "Engine/Lifetime.h"

#include <coroutine>
#include <optional>
#include <stop_token>
#include <variant>

namespace Engine {

/// The way back into a suspended task. It does nothing once that task was abandoned.
class Continuation {
public:
    explicit Continuation(std::shared_ptr<Coroutine*> coroutine) : _coroutine(std::move(coroutine)) {}

    bool IsWaiting() const { return *_coroutine; }
    void Resume() const;
    void Abandon() const;

private:
    std::shared_ptr<Coroutine*> _coroutine;
};

/// How a task or a completion source ended, and who waits for that. An error that nobody saw is logged.
class Outcome {
public:
    Outcome() = default;
    ~Outcome();
    Q_DISABLE_COPY_MOVE(Outcome)

    bool IsDone() const { return _isDone; }
    void AddWaiter(Continuation waiter) { _waiters.push_back(std::move(waiter)); }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void ThrowIfFailed();

    /// Resumes the waiters at once.
    void Finish();

    /// Cancels the waiters from the frame loop, since the caller is in the middle of destroying something.
    void Abandon();

private:
    std::vector<Continuation> _waiters;
    std::exception_ptr _error;
    bool _isDone = false;
    bool _isObserved = false;
};

template <class T>
struct OutcomeOf : Outcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
};

/// What the promises of all tasks share: the binding to an owner, and unwinding when that owner goes.
class Coroutine {
public:
    Q_DISABLE_COPY_MOVE(Coroutine)

    /// For awaiters. Gives nothing when the task was abandoned while it ran: its frame, with the awaiter, is then gone.
    std::optional<Continuation> Suspend();

    /// Unwinds the task now or, if it is running, at its next wait.
    void Abandon();

    std::suspend_never initial_suspend() const noexcept { return {}; }

    auto final_suspend() const noexcept
    {
        struct Finisher : std::suspend_always {
            const Coroutine* coroutine;

            void await_suspend(std::coroutine_handle<> handle) const noexcept
            {
                const auto outcome = coroutine->_outcome;
                handle.destroy();
                outcome->Finish();
            }
        };
        return Finisher{{}, this};
    }

    void unhandled_exception() const { _outcome->SetError(std::current_exception()); }

protected:
    Coroutine(std::shared_ptr<Outcome> outcome, const Lifetime* owner);
    ~Coroutine();

    std::coroutine_handle<> _handle;
    std::shared_ptr<Outcome> _outcome;

private:
    friend Continuation;

    void LeaveOwner();
    void Unwind();

    const Lifetime* _owner = nullptr;
    std::shared_ptr<Coroutine*> _self = std::make_shared<Coroutine*>(this);
    bool _isSuspended = false;
    bool _isAbandoned = false;
};

template <class T>
struct Returning : Coroutine {
    using Coroutine::Coroutine;
    void return_value(T value) { static_cast<OutcomeOf<T>&>(*_outcome).value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Coroutine {
    using Coroutine::Coroutine;
    void return_void() const {}
};

/// An eager coroutine: calling it starts it, and dropping the result lets it run on. A member function of a
/// `Lifetime` is bound to its object and never resumes after that is destroyed. Take parameters by value.
template <class T = void>
class Task {
public:
    struct promise_type : Returning<T> {
        promise_type() : Returning<T>(std::make_shared<OutcomeOf<T>>(), nullptr) {}

        template <std::derived_from<Lifetime> Owner>
        explicit promise_type(const Owner& owner, const auto&...)
            : Returning<T>(std::make_shared<OutcomeOf<T>>(), &owner)
        {}

        Task get_return_object()
        {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(std::static_pointer_cast<OutcomeOf<T>>(this->_outcome));
        }
    };

    explicit Task(std::shared_ptr<OutcomeOf<T>> outcome) : _outcome(std::move(outcome)) {}

    bool IsDone() const { return _outcome->IsDone(); }

    /// The result of a task that is done; throws its error.
    T Result() const
    {
        _outcome->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return *_outcome->value;
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <std::derived_from<Coroutine> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        if (auto continuation = waiter.promise().Suspend())
            _outcome->AddWaiter(std::move(*continuation));
    }

private:
    std::shared_ptr<OutcomeOf<T>> _outcome;
};

/// A task that is finished by hand; any number of callers may await it. Only the first ending counts, and destroying
/// the source before then cancels them.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    ~CompletionSource() { _outcome->Abandon(); }
    Q_DISABLE_COPY_MOVE(CompletionSource)

    Task<T> GetTask() const { return Task<T>(_outcome); }
    void Cancel() { Fail(std::make_exception_ptr(Cancelled())); }

    void Complete(OutcomeOf<T>::Value value = {})
    {
        if (const auto outcome = _outcome; !outcome->IsDone()) {
            outcome->value.emplace(std::move(value));
            outcome->Finish();
        }
    }

    void Fail(std::exception_ptr error)
    {
        if (const auto outcome = _outcome; !outcome->IsDone()) {
            outcome->SetError(std::move(error));
            outcome->Finish();
        }
    }

private:
    std::shared_ptr<OutcomeOf<T>> _outcome = std::make_shared<OutcomeOf<T>>();
};

/// The stop source of an operation of which one run at a time counts. Destroying it cancels that run.
class Cancellation {
public:
    Cancellation() = default;
    ~Cancellation() { Cancel(); }
    Q_DISABLE_COPY_MOVE(Cancellation)

    /// Cancels the previous run and gives the token of the next.
    std::stop_token Restart()
    {
        Cancel();
        _source = std::stop_source();
        return _source.get_token();
    }

    void Cancel() { _source.request_stop(); }
    std::stop_token Token() const { return _source.get_token(); }

private:
    std::stop_source _source;
};

inline void ThrowIfCancelled(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw Cancelled();
}

} // namespace Engine
