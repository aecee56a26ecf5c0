/*
 * Watches whether the screen's orientation meets a target and switches overlays between a portrait
 * and a landscape canvas. SetOrientation resets the state and restarts MonitorOrientation, which
 * checks at once and then each frame until cancelled. A signal goes out on the first pass and
 * whenever the screen changes between portrait and landscape. LoadingController uses that signal
 * only as a cue to refresh its own canvases.
 */
#include "Shell/Orientation/OrientationController.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Shell {

using Device::ScreenOrientation;

void OrientedOverlay::SetCanvasVisibility(bool isLandscape)
{
    if (!portraitCanvas || !landscapeCanvas) {
        Engine::Log::Error("Set portraitCanvas and landscapeCanvas in inspector");
        return;
    }
    landscapeCanvas->SetActive(isLandscape);
    portraitCanvas->SetActive(!isLandscape);
}

void OrientationController::SetOrientation(ScreenOrientation orientation)
{
    _targetOrientation = orientation;
    _isAutoRotationInitialized = false;
    // An empty value equals neither true nor false, so the first pass emits an answer even if the
    // screen has not turned.
    _lastKnownOrientationIsLandscape.reset();
    CancelOrientationChecking();
    StartOrientationMonitoring();
}

bool OrientationController::IsOrientationCompatible(ScreenOrientation required) const
{
    // Only the side matters: a screen in any landscape orientation satisfies a required
    // LandscapeLeft.
    return required == ScreenOrientation::AutoRotation ||
           (IsLandscape() ? Device::IsLandscape(required) : Device::IsPortrait(required));
}

void OrientationController::SetActive(bool isActive)
{
    Owner().SetActive(isActive);
    // The screen may have turned while the overlay was hidden, so its canvases are chosen anew.
    if (isActive)
        SetCanvasVisibility(IsLandscape());
}

void OrientationController::SetLandscapeOrientation()
{
    _screen->RequestOrientation(ScreenOrientation::LandscapeLeft);
}

void OrientationController::SetPortraitOrientation()
{
    _screen->RequestOrientation(ScreenOrientation::Portrait);
}

Engine::Task<> OrientationController::MonitorOrientation(std::stop_token stop)
{
    InitializeAutoRotation();
    try {
        for (;;) {
            // Handled before the first wait, so that a new target is answered without a frame's
            // delay.
            HandleOrientationChange();
            co_await Engine::NextFrame(stop);
        }
    } catch (const Engine::Cancelled&) {
        Engine::Log::Info("Orientation check was cancelled.");
    }
}

void OrientationController::InitializeAutoRotation()
{
    if (!_isAutoRotationInitialized && autoRotateScreen) {
        _isAutoRotationInitialized = true;
        RotateToTargetOrientation();
    }
}

void OrientationController::HandleOrientationChange()
{
    const bool isLandscape = IsLandscape();
    if (_lastKnownOrientationIsLandscape == isLandscape)
        return;
    // Kept from before the adjustment: a screen that it turns at once is answered for again on the next pass.
    _lastKnownOrientationIsLandscape = isLandscape;
    emit orientationChanged(AdjustOrientation());
}

bool OrientationController::AdjustOrientation()
{
    if (!IsOrientationCompatible(_targetOrientation))
        RotateToTargetOrientation();
    // Tested again because the request may have turned the screen at once. If it has not, the
    // answer is false, and the later turn brings another signal.
    return IsOrientationCompatible(_targetOrientation);
}

void OrientationController::RotateToTargetOrientation()
{
    if (autoRotateScreen)
        _screen->RequestOrientation(_targetOrientation);
}

void LoadingController::OnEnabled()
{
    WhileEnabled(orientationController, &OrientationController::orientationChanged,
                 &LoadingController::OnChangeOrientation);
    // The signal tells only of later changes, so the layout for the present orientation is set
    // here.
    OnChangeOrientation();
}

} // namespace Shell
