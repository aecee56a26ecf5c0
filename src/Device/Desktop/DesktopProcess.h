#pragma once

#include "Device/IProcess.h"

#include <QCoreApplication>

namespace Device {

class DesktopProcess : public IProcess {
public:
    /// Makes the folder; one that cannot be written to is logged.
    explicit DesktopProcess(QString dataFolder);

    QString DataFolder() const override { return _dataFolder; }
    void Exit(int code) override { QCoreApplication::exit(code); }

private:
    QString _dataFolder;
};

} // namespace Device
