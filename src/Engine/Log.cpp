/*
 * Hands each line to the living sinks in the order of their creation, under one lock.
 */
#include "Engine/Log.h"

#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct Sinks {
    std::recursive_mutex mutex;
    std::vector<LogSink*> all;
};

Sinks& TheSinks()
{
    static Sinks sinks;
    return sinks;
}

} // namespace

void Log::Write(LogLevel level, const QString& text)
{
    // The mutex is recursive, so a receiver may itself log. It must not create or destroy a sink,
    // which would change the vector during this loop.
    const std::scoped_lock lock(TheSinks().mutex);
    for (const LogSink* sink : TheSinks().all)
        sink->_receive(level, text);
}

LogSink::LogSink(std::function<void(LogLevel, const QString&)> receive) : _receive(std::move(receive))
{
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().all.push_back(this);
}

LogSink::~LogSink()
{
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().all, this);
}

} // namespace Engine
