#pragma once

#include "Engine/Tasks/Task.h"

#include <QObject>

namespace Device {

enum class Permission { Camera, Microphone };
enum class PermissionAnswer { Granted, Denied, Dismissed };

/// The permissions that the user gives the app, in the system's dialog or on its settings screen.
class IPermissions : public QObject, public Engine::Lifetime {
    Q_OBJECT

public:
    virtual bool IsGranted(Permission permission) const = 0;

    /// True after a refusal that was not for good.
    virtual bool ShouldShowRationale(Permission permission) const = 0;

    /// Shows the dialog, unless the permission is held or was refused for good.
    virtual Engine::Task<PermissionAnswer> Request(Permission permission) = 0;

    virtual void OpenAppSettings() = 0;

signals:
    /// The user has come back from one of the system's screens.
    void focusRegained();
};

} // namespace Device
