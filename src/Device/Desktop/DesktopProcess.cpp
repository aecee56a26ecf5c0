#include "Device/Desktop/DesktopProcess.h"

#include "Engine/Log.h"

#include <QDir>

namespace Device {

DesktopProcess::DesktopProcess(QString dataFolder) : _dataFolder(std::move(dataFolder))
{
    if (!QDir().mkpath(_dataFolder) || !QFileInfo(_dataFolder).isWritable())
        Engine::Log::Error(QString("Cannot write to the data folder '%1'; nothing will be saved.").arg(_dataFolder));
}

} // namespace Device
