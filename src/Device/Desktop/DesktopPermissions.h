#pragma once

#include "Device/Desktop/DesktopSettings.h"
#include "Device/Permissions/IPermissions.h"
#include "Engine/Injection/Container.h"

#include <QQmlComponent>

namespace Device {

/// A phone's permission rules, with a dialog and a settings screen drawn over the app. The decisions are remembered in
/// the data folder, apart from the app's own settings.
class DesktopPermissions : public IPermissions {
public:
    /// `looks` is the folder of PermissionDialog.qml and PermissionSettings.qml.
    DesktopPermissions(const QString& dataFolder, QQmlEngine& qml, QUrl looks);

    bool IsGranted(Permission permission) const override;
    bool ShouldShowRationale(Permission permission) const override;
    Engine::Task<PermissionAnswer> Request(Permission permission) override;
    void OpenAppSettings() override { ShowSettings(); }

    /// Does what the permission's switch on the settings screen does.
    void SetGranted(Permission permission, bool isGranted);

private:
    template <class Screen>
    Screen& Show(const QString& file);
    Engine::Task<> ShowSettings();
    void Remember(Permission permission, const QString& decision);

    DesktopSettings _decisions;
    QQmlEngine& _qml;
    QUrl _looks;
    Engine::Container _scope;
    bool _isAsking = false;
};

} // namespace Device
