#pragma once

#include "Device/IScreen.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiObject.h"

namespace Shell {

/// An overlay with one layout for each orientation.
class OrientedOverlay : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Engine::UiObject* portraitCanvas MEMBER portraitCanvas)
    Q_PROPERTY(Engine::UiObject* landscapeCanvas MEMBER landscapeCanvas)

protected:
    void SetCanvasVisibility(bool isLandscape);

private:
    Engine::UiObject* portraitCanvas = nullptr;
    Engine::UiObject* landscapeCanvas = nullptr;
};

/// Watches the device's orientation against the current page's requirement. Its object is the rotate-device overlay;
/// it goes on watching while that is hidden.
class OrientationController : public OrientedOverlay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoRotateScreen MEMBER autoRotateScreen)

public:
    /// Answers through `orientationChanged` before it returns, and again at each turn between portrait and landscape.
    void SetOrientation(Device::ScreenOrientation orientation);

    bool IsLandscape() const { return Device::IsLandscape(_screen->Orientation()); }
    bool IsOrientationCompatible(Device::ScreenOrientation required) const;

    /// Shows or hides the overlay.
    void SetActive(bool isActive);

    /// Stops watching; nothing answers until the next `SetOrientation`.
    void CancelOrientationChecking() { _cancellationTokenSource.Cancel(); }

    Q_INVOKABLE void SetLandscapeOrientation();
    Q_INVOKABLE void SetPortraitOrientation();
    Q_INVOKABLE void SetAutoRotate(bool autoRotate) { autoRotateScreen = autoRotate; }

signals:
    void orientationChanged(bool isCompatible);

private:
    void StartOrientationMonitoring() { MonitorOrientation(_cancellationTokenSource.Restart()); }
    Engine::Task<> MonitorOrientation(std::stop_token stop);
    void InitializeAutoRotation();
    void HandleOrientationChange();
    bool AdjustOrientation();
    void RotateToTargetOrientation();

    bool autoRotateScreen = true;
    Engine::Injected<Device::IScreen> _screen{this};
    Engine::Cancellation _cancellationTokenSource;
    Device::ScreenOrientation _targetOrientation = Device::ScreenOrientation::None;
    bool _isAutoRotationInitialized = false;
    std::optional<bool> _lastKnownOrientationIsLandscape;
};

/// Gives the loading overlay the layout of the current orientation.
class LoadingController : public OrientedOverlay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::OrientationController* orientationController MEMBER orientationController)

protected:
    void OnEnabled() override;

private:
    void OnChangeOrientation()
    {
        SetCanvasVisibility(Engine::Required(*this, orientationController, "orientationController").IsLandscape());
    }

    OrientationController* orientationController = nullptr;
};

} // namespace Shell
