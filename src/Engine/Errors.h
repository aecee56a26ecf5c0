#pragma once

#include <QString>

#include <stdexcept>

class QObject;

namespace Engine {

/// A failure with a message for the log.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Ends a wait whose stop token was triggered or whose task was abandoned. It is never logged by the engine.
class Cancelled : public Error {
public:
    Cancelled() : Error(QStringLiteral("The operation was cancelled.")) {}
    explicit Cancelled(const QString& message) : Error(message) {}
};

/// Says that a scene left out an object that a component needs, naming both. A component whose callback throws this
/// about itself is switched off, so that it says so once.
class UnsetField : public Error {
public:
    UnsetField(const QObject& owner, const char* field);

    /// For telling whose field it is; never followed.
    const QObject* Owner() const { return _owner; }

private:
    const QObject* _owner;
};

/// The object that the scene set in `owner`'s property `name`, whose member is `field`.
template <class T>
T& Required(const QObject& owner, T* field, const char* name)
{
    if (!field)
        throw UnsetField(owner, name);
    return *field;
}

inline QString MessageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

/// Logs an error that nobody is left to handle.
void LogUnhandled(const std::exception_ptr& error) noexcept;

/// Runs `action` and logs what it throws. Whatever Qt or QML calls directly and can throw goes through this.
template <class Action>
void Guarded(Action&& action) noexcept
{
    try {
        action();
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
}

/// Runs an action on every way out of a scope, the unwinding of an abandoned task included.
template <class Action>
class Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    ~Finally() { Guarded(_action); }
    Q_DISABLE_COPY_MOVE(Finally)

private:
    Action _action;
};

} // namespace Engine
