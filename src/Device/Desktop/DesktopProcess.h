#pragma once

#include "Device/IProcess.h"

#include <QCoreApplication>

namespace Device {

class DesktopProcess : public IProcess {
public:
    /// Sets up the allocator; call it before any thread starts.
    static void Prepare();

    /// Hands the gaps in the heap back to the system. Too slow for every frame.
    static void ReturnFreeMemory();

    /// Makes the folder; one that cannot be written to is logged.
    explicit DesktopProcess(QString dataFolder);

    QString DataFolder() const override { return _dataFolder; }
    void Exit(int code) override { QCoreApplication::exit(code); }

private:
    QString _dataFolder;
};

} // namespace Device
