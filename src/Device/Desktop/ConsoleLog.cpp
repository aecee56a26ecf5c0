/*
 * Prints the log to the standard error stream and leads Qt's own messages into the same log. The
 * constructor installs the Qt handler and the destructor puts the previous one back, so the
 * forwarding lasts as long as the object.
 */
#include "Device/Desktop/ConsoleLog.h"

#include <unistd.h>

#include <cstdio>

namespace Device {
namespace {

using Engine::LogLevel;

void Print(LogLevel level, const QString& text)
{
    // Asked once, at the first line printed, and kept for the whole run.
    static const bool isTerminal = isatty(STDERR_FILENO);
    std::fprintf(stderr, "%s\n", qUtf8Printable(ConsoleLog::Format(level, text, isTerminal)));
}

void ForwardQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        Engine::Log::Info(text);
    else
        Engine::Log::Write(type == QtWarningMsg ? LogLevel::Warning : LogLevel::Error, text);
}

} // namespace

ConsoleLog::ConsoleLog() : _sink(Print), _previousHandler(qInstallMessageHandler(ForwardQtMessage)) {}

ConsoleLog::~ConsoleLog()
{
    qInstallMessageHandler(_previousHandler);
}

QString ConsoleLog::Format(LogLevel level, QString text, bool isTerminal)
{
    // Lines quote stored and typed text, which must not steer the terminal.
    text.replace('\n', "\\n");
    // Runs after line breaks have become visible `\n` text, which would otherwise vanish, and
    // before the colour codes go in, whose escape character it would remove.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });

    const std::pair<const char*, const char*> colors[] = {
        {"<color=cyan>", "\33[36m"},  {"<color=yellow>", "\33[33m"}, {"<color=orange>", "\33[38;5;208m"},
        {"<color=green>", "\33[32m"}, {"<color=red>", "\33[31m"},    {"</color>", "\33[0m"}};
    for (const auto& [tag, code] : colors)
        text.replace(tag, isTerminal ? code : "");

    // The order has to match the values of `LogLevel`, which serve as the index.
    const char* names[] = {"info: ", "warning: ", "error: "};
    return names[int(level)] + text;
}

} // namespace Device
