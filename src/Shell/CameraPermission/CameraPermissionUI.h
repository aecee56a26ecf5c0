#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Graphics.h"
#include "Shell/CameraPermission/CameraPermissionController.h"

namespace Shell {

/// The three panels of the camera-permission flow, on a layer that blocks input from the first to the last of them.
class CameraPermissionUI : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CanvasGroup* canvasGroup MEMBER canvasGroup)
    Q_PROPERTY(Engine::UiObject* initialRequestPanel MEMBER initialRequestPanel)
    Q_PROPERTY(Engine::UiObject* settingsGuidePanel MEMBER settingsGuidePanel)
    Q_PROPERTY(Engine::UiObject* cancelledPanel MEMBER cancelledPanel)
    Q_PROPERTY(Engine::Button* initialRequestOkButton MEMBER initialRequestOkButton)
    Q_PROPERTY(Engine::Button* initialRequestCancelButton MEMBER initialRequestCancelButton)
    Q_PROPERTY(Engine::Button* settingsGuideOkButton MEMBER settingsGuideOkButton)
    Q_PROPERTY(Engine::Button* settingsGuideCancelButton MEMBER settingsGuideCancelButton)
    Q_PROPERTY(Engine::Button* cancelledCloseButton MEMBER cancelledCloseButton)

protected:
    void OnCreated() override;
    void OnDestroyed() override { _controller->Reset(); }

private:
    void ShowInitialRequestPanel() { ShowOnly(initialRequestPanel); }
    void ShowSettingsGuidePanel() { ShowOnly(settingsGuidePanel); }
    void ShowCancelledPanel() { ShowOnly(cancelledPanel); }
    void OnFinalizePermission();

    /// With no panel, the layer goes on blocking behind a screen of the system.
    void ShowOnly(const Engine::UiObject* shown);

    void Accept();
    void GoToSettings();
    /// The check is answered at once; the panel that says AR stays closed waits for its own button.
    void Cancel();
    void CloseCancelledPanel();
    void OnFocusRegained();

    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::UiObject* initialRequestPanel = nullptr;
    Engine::UiObject* settingsGuidePanel = nullptr;
    Engine::UiObject* cancelledPanel = nullptr;
    Engine::Button* initialRequestOkButton = nullptr;
    Engine::Button* initialRequestCancelButton = nullptr;
    Engine::Button* settingsGuideOkButton = nullptr;
    Engine::Button* settingsGuideCancelButton = nullptr;
    Engine::Button* cancelledCloseButton = nullptr;
    Engine::Injected<CameraPermissionController> _controller{this};
    Engine::Injected<Device::IPermissions> _permissions{this};
    Engine::Subscriptions _subscriptions;
};

} // namespace Shell
