#pragma once

#include "Device/ISettings.h"
#include "Device/Permissions/IPermissions.h"
#include "Engine/Injection/Injected.h"

namespace Shell {

/// Gets the camera permission for the AR pages: through an explanation and the system's dialog or, once that is no
/// longer shown, through the settings screen. The signals ask for the panels.
class CameraPermissionController : public QObject, public Engine::Injectable {
    Q_OBJECT

public:
    /// True when the permission is held, false when the user gave up. Checks that overlap share one answer.
    Engine::Task<bool> CheckPermissionAsync();

    bool IsWaitingForSettings() const { return _isWaitingForSettings; }
    void OnInitialRequestOk();
    void OpenSetting();
    Engine::Task<> CheckPermissionOnResume();

    /// Answers the pending check, if there is one.
    void CompletePermissionRequest(bool granted);
    void Reset();

signals:
    void showInitialRequestUi();
    void showSettingsGuideUi();
    void showCancelledUi();
    void permissionCompleted();

private:
    Engine::Task<> RequestPermissionAsync();
    void Finish(bool granted);
    bool HasCameraPermission() const { return _permissions->IsGranted(Device::Permission::Camera); }
    bool ShouldShowRationale() const;

    Engine::Injected<Device::IPermissions> _permissions{this};
    Engine::Injected<Device::ISettings> _settings{this};
    std::unique_ptr<Engine::CompletionSource<bool>> _permissionCompletionSource;
    bool _isWaitingForSettings = false;
};

} // namespace Shell
