/*
 * Gathers log lines in one list, which the sink's callback fills and the queries read, each under
 * the same mutex.
 */
#include "Support/LogSpy.h"

namespace Testing {

// The sink is the last member, so it is built after the mutex and the list that its callback uses,
// and destroyed before them.
LogSpy::LogSpy()
    : _sink([this](Engine::LogLevel level, const QString& text) {
          const std::scoped_lock lock(_mutex);
          _lines.emplace_back(level, text);
      })
{}

QStringList LogSpy::Lines(Engine::LogLevel level) const
{
    const std::scoped_lock lock(_mutex);
    QStringList lines;
    for (const auto& [lineLevel, text] : _lines) {
        if (lineLevel == level)
            lines << text;
    }
    return lines;
}

int LogSpy::Count(const QString& text) const
{
    const std::scoped_lock lock(_mutex);
    return int(std::ranges::count_if(_lines, [&](const auto& line) { return line.second.contains(text); }));
}

// A taken line is gone for `Lines` and `Count` too, so an expected error has to be taken before a
// check that the log is empty.
int LogSpy::Take(const QString& text)
{
    const std::scoped_lock lock(_mutex);
    return int(std::erase_if(_lines, [&](const auto& line) { return line.second.contains(text); }));
}

} // namespace Testing
