#pragma once

#include "Engine/Log.h"

namespace Device {

/// Writes the log, Qt's own messages included, to standard error: one line each, with its level.
class ConsoleLog {
public:
    ConsoleLog();
    ~ConsoleLog();

    /// Colour tags become colours when `isTerminal` is set, and are dropped otherwise.
    static QString Format(Engine::LogLevel level, QString text, bool isTerminal);

private:
    Engine::LogSink _sink;
    QtMessageHandler _previousHandler;
};

} // namespace Device
