#pragma once

#include <QString>

#include <functional>

namespace Engine {

enum class LogLevel { Information, Warning, Error };

/// The application's log. Any thread may write to it; lines may carry colour tags.
struct Log {
    static void Info(const QString& text) { Write(LogLevel::Information, text); }
    static void Warning(const QString& text) { Write(LogLevel::Warning, text); }
    static void Error(const QString& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const QString& text);
};

/// Receives every log line for as long as it lives, one at a time, on the thread that wrote it.
class LogSink {
public:
    explicit LogSink(std::function<void(LogLevel, const QString&)> receive);
    ~LogSink();
    Q_DISABLE_COPY_MOVE(LogSink)

private:
    friend Log;
    std::function<void(LogLevel, const QString&)> _receive;
};

} // namespace Engine
