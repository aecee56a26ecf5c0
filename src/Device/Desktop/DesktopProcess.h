#pragma once

#include "Device/IProcess.h"

#include <QCoreApplication>

namespace Device {

class DesktopProcess : public IProcess {
public:
    explicit DesktopProcess(QString dataFolder) : _dataFolder(std::move(dataFolder)) {}

    QString DataFolder() const override { return _dataFolder; }
    void Exit(int code) override { QCoreApplication::exit(code); }

private:
    QString _dataFolder;
};

} // namespace Device
