#include "Support/Watchdog.h"

#include <QCoreApplication>

#include <cxxabi.h>
#include <execinfo.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;

pthread_t mainThread;
void* frames[128];
std::atomic<int> frameCount = 0;

/// Runs on the main thread, wherever it waits, and only takes the addresses: naming them is not safe here.
void TakeStack(int)
{
    frameCount = backtrace(frames, std::size(frames));
}

/// A line of `backtrace_symbols`, "file(mangled+offset) [address]", with the name demangled.
std::string Readable(const char* line)
{
    std::string text = line;
    const auto open = text.find('('), plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return text;
    int status = 0;
    char* name = abi::__cxa_demangle(text.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status);
    if (status == 0)
        text.replace(open + 1, plus - open - 1, name);
    std::free(name);
    return text;
}

void PrintStack()
{
    std::fprintf(stderr, "The main thread's stack:\n");
    char** lines = backtrace_symbols(frames, frameCount);
    // The first two are the handler and the signal's return.
    for (int frame = 2; lines && frame < frameCount; ++frame)
        std::fprintf(stderr, "  %s\n", Readable(lines[frame]).c_str());
    std::free(lines);
    std::fflush(stderr);
}

/// Whether the main thread runs, waits for a core or waits for the disk (a crowded machine pages), as against sleeping
/// until another thread lets it go on.
bool IsMainThreadBusy()
{
    std::FILE* file = std::fopen(("/proc/self/task/" + std::to_string(getpid()) + "/stat").c_str(), "r");
    if (!file)
        return false;
    char line[512] = {};
    const bool isRead = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The state follows the name, which is in parentheses and may hold anything.
    const char* state = isRead ? std::strrchr(line, ')') : nullptr;
    return state && state[1] == ' ' && (state[2] == 'R' || state[2] == 'D');
}

/// The main thread mostly waits for another; a debugger, where there is one, tells which and why.
void PrintEveryStack()
{
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    const std::string command = "command -v gdb >/dev/null && timeout 120 gdb -nx -batch -p " +
                                std::to_string(getpid()) + " -ex 'thread apply all bt' 1>&2 2>/dev/null";
    std::fflush(stderr);
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "No debugger gave the other threads' stacks.\n");
}

} // namespace

Watchdog::Watchdog(std::chrono::seconds patience)
    : _patience(patience), _lastTurn(Clock::now().time_since_epoch().count())
{
    mainThread = pthread_self();
    // The first call loads what it needs, which a signal handler must not.
    backtrace(frames, std::size(frames));
    std::signal(SIGUSR2, &TakeStack);

    _beat.callOnTimeout([this] { _lastTurn = Clock::now().time_since_epoch().count(); });
    _beat.start(500);
    _thread = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

Watchdog::~Watchdog()
{
    _thread.request_stop();
    _thread.join();
    std::signal(SIGUSR2, SIG_DFL);
}

void Watchdog::Watch(std::stop_token stop)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    auto lastTurn = _lastTurn.load();
    std::chrono::seconds stillFor{};
    while (!wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; })) {
        if (stop.stop_requested())
            return;
        // A main thread that is busy, however slowly on a crowded machine, is not frozen: only seconds in which it
        // waits count.
        if (const auto turn = _lastTurn.load(); turn != std::exchange(lastTurn, turn))
            stillFor = {};
        else if (!IsMainThreadBusy())
            ++stillFor;
        if (stillFor < _patience)
            continue;
        std::fprintf(stderr, "The main loop has not turned for %lld s.\n", (long long)stillFor.count());
        std::fflush(stderr);
        pthread_kill(mainThread, SIGUSR2);
        for (int wait = 0; wait < 100 && frameCount == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        PrintStack();
        PrintEveryStack();
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace Testing
