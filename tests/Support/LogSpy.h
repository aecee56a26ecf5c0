#pragma once

#include "Engine/Log.h"

#include <QStringList>

#include <mutex>

namespace Testing {

/// Collects the log lines written while it lives.
class LogSpy {
public:
    LogSpy();

    QStringList Lines(Engine::LogLevel level) const;
    QStringList Errors() const { return Lines(Engine::LogLevel::Error); }
    QStringList Warnings() const { return Lines(Engine::LogLevel::Warning); }

    /// How many lines of any level contain `text`.
    int Count(const QString& text) const;

    /// Forgets the lines that contain `text`, and gives how many there were.
    int Take(const QString& text);

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Engine::LogLevel, QString>> _lines;
    Engine::LogSink _sink;
};

} // namespace Testing
