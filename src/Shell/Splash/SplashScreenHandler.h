#pragma once

#include "Device/IProcess.h"
#include "Device/ISettings.h"
#include "Device/Playback.h"
#include "Engine/InputActions.h"
#include "Engine/Ui/Graphics.h"
#include "Shell/SceneHandler/SceneHandler.h"

namespace Shell {

/// Drives start-up: loads the main menu underneath, plays the splash video, then unloads its own scene.
class SplashScreenHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Device::VideoPlayer* videoPlayer MEMBER videoPlayer)
    Q_PROPERTY(Engine::Graphic* videoContent MEMBER videoContent)
    Q_PROPERTY(QUrl clip MEMBER clip)
    Q_PROPERTY(bool canSkip READ CanSkip NOTIFY canSkipChanged)

public:
    /// Only once the menu has loaded, and the video was watched to its end in an earlier run.
    bool CanSkip() const { return _isMainMenuLoaded && _isSplashScreenShown; }
    Q_INVOKABLE void Skip();

signals:
    void canSkipChanged();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    Engine::Task<> LoadMenuThenPlay();
    Engine::Task<> LeaveIfStalled();
    void ActiveNextScene();
    void Leave();
    /// A finger still down on the splash lifts from it, not from the menu beneath.
    Engine::Task<> UnloadOnceReleased();

    Device::VideoPlayer* videoPlayer = nullptr;
    Engine::Graphic* videoContent = nullptr;
    QUrl clip;
    Engine::Injected<SceneHandler> _sceneHandler{this};
    Engine::Injected<Device::ISettings> _settings{this};
    Engine::Injected<Device::IProcess> _process{this};
    Engine::Injected<Engine::InputActions> _inputActions{this};
    bool _isMainMenuLoaded = false;
    bool _isSplashScreenShown = false;
    bool _isLeaving = false;
};

} // namespace Shell
