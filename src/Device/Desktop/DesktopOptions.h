#pragma once

#include <QSize>
#include <QString>

namespace Device {

/// What the command line says about the desktop's stand-ins for a phone's facilities.
struct DesktopOptions {
    QString dataFolder;
    QSize size{412, 915};
    QString camera;
    /// The camera's calibration file.
    QString cameraLens;
    QString speechCommand;
};

} // namespace Device
