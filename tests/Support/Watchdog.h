#pragma once

#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace Testing {

/// Ends the process, with the main thread's stack on standard error, once the main loop has not turned for `patience`
/// in which its thread slept, rather than worked or waited for a core or the disk.
/// A test that hangs would otherwise wait for its time limit and say nothing of where it hung.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience = std::chrono::seconds(10));
    ~Watchdog();

private:
    void Watch(std::stop_token stop);

    std::chrono::seconds _patience;
    std::atomic<std::chrono::steady_clock::rep> _lastTurn;
    QTimer _beat;
    std::jthread _thread;
};

} // namespace Testing
