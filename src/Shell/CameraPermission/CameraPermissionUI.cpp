/*
 * Connects the buttons and the controller's signals to the panels. The controller's signals choose
 * the next panel, while the buttons report back to it. Panel changes go through ShowOnly, which
 * also blocks input, and only OnFinalizePermission lifts that block.
 */
#include "Shell/CameraPermission/CameraPermissionUI.h"

namespace Shell {

void CameraPermissionUI::OnCreated()
{
    using Self = CameraPermissionUI;
    using Controller = CameraPermissionController;
    constexpr auto clicked = &Engine::Button::clicked;
    Engine::Required(*this, canvasGroup, "canvasGroup");

    _subscriptions.Add(initialRequestOkButton, clicked, this, &Self::Accept);
    _subscriptions.Add(initialRequestCancelButton, clicked, this, &Self::Cancel);
    _subscriptions.Add(settingsGuideOkButton, clicked, this, &Self::GoToSettings);
    _subscriptions.Add(settingsGuideCancelButton, clicked, this, &Self::Cancel);
    _subscriptions.Add(cancelledCloseButton, clicked, this, &Self::CloseCancelledPanel);

    _subscriptions.Add(_controller, &Controller::showInitialRequestUi, this, &Self::ShowInitialRequestPanel);
    _subscriptions.Add(_controller, &Controller::showSettingsGuideUi, this, &Self::ShowSettingsGuidePanel);
    _subscriptions.Add(_controller, &Controller::showCancelledUi, this, &Self::ShowCancelledPanel);
    _subscriptions.Add(_controller, &Controller::permissionCompleted, this, &Self::OnFinalizePermission);
    _subscriptions.Add(_permissions, &Device::IPermissions::focusRegained, this, &Self::OnFocusRegained);
    // Starts with the panels hidden and input free, whatever the scene has set.
    OnFinalizePermission();
}

void CameraPermissionUI::OnFinalizePermission()
{
    // ShowOnly turns blocking on, so the release has to follow it.
    ShowOnly(nullptr);
    canvasGroup->SetBlocksInput(false);
}

void CameraPermissionUI::ShowOnly(const Engine::UiObject* shown)
{
    canvasGroup->SetBlocksInput(true);
    // A panel the scene leaves out is skipped; a null `shown` matches none of the others and so
    // hides them all.
    for (Engine::UiObject* panel : {initialRequestPanel, settingsGuidePanel, cancelledPanel}) {
        if (panel)
            panel->SetActive(panel == shown);
    }
}

void CameraPermissionUI::Accept()
{
    ShowOnly(nullptr);
    _controller->OnInitialRequestOk();
}

void CameraPermissionUI::GoToSettings()
{
    ShowOnly(nullptr);
    _controller->OpenSetting();
}

void CameraPermissionUI::Cancel()
{
    // CompletePermissionRequest emits no signal, so the panel has to be shown from here.
    ShowCancelledPanel();
    _controller->CompletePermissionRequest(false);
}

void CameraPermissionUI::CloseCancelledPanel()
{
    OnFinalizePermission();
    _controller->CompletePermissionRequest(false);
}

void CameraPermissionUI::OnFocusRegained()
{
    // The flag is set by OpenSetting alone, so focus regained at another time leaves the flow
    // untouched.
    if (_controller->IsWaitingForSettings())
        _controller->CheckPermissionOnResume();
}

} // namespace Shell
