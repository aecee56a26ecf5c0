#pragma once

#include "App/Options.h"
#include "Device/Desktop/DesktopInput.h"
#include "Device/Desktop/DesktopScreen.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Stage.h"

#include <QQmlEngine>

namespace App {

/// One run of the app: the window, the engine, the device's scope and the scenes.
class Application {
public:
    /// Process-wide set-up that must come before the `QGuiApplication`.
    static void Prepare();

    explicit Application(const Options& options);
    ~Application();

    /// The scope above all scenes. Until `Start`, a facility in it can be replaced.
    Engine::Container& DeviceScope() { return *_deviceScope; }

    /// Loads the first scene and shows the window. The frames are for the caller to run.
    void Start();

    Engine::FrameLoop& Loop() { return _loop; }
    Engine::Scenes& Scenes() { return _scenes; }
    QQuickWindow& Window() { return *_screen; }

private:
    void RegisterFacilities(const Options& options);

    std::shared_ptr<Device::DesktopScreen> _screen;
    QQmlEngine _qml;
    Engine::Stage _stage;
    Engine::Assets _assets;
    std::shared_ptr<Engine::InputActions> _actions = std::make_shared<Engine::InputActions>();
    Device::DesktopInput _input;
    std::shared_ptr<Engine::Container> _deviceScope = std::make_shared<Engine::Container>();
    Engine::Scenes _scenes;
    /// Last, since it frees the destroyed objects and unwinds the last tasks, which may use any of the above.
    Engine::FrameLoop _loop;
};

} // namespace App
