/*
 * Puts the app together for the desktop: builds the members, registers the device services in one
 * scope, and loads the first scene. Prepare comes first, before the Qt application object is
 * created, then the constructor, then Start. The scenes are handed that scope, so the
 * registrations have to be in place before one is loaded.
 */
#include "App/Application.h"

#include "Device/Desktop/DesktopAnalytics.h"
#include "Device/Desktop/DesktopArEngine.h"
#include "Device/Desktop/DesktopBrowser.h"
#include "Device/Desktop/DesktopPermissions.h"
#include "Device/Desktop/DesktopPlayback.h"
#include "Device/Desktop/DesktopProcess.h"
#include "Device/Desktop/DesktopSettings.h"
#include "Device/Desktop/DesktopSpeech.h"
#include "Engine/Assets/PackCheck.h"
#include "Shell/SceneHandler/SceneHandler.h"

#include <QQmlExtensionPlugin>

// For modules linked in statically, the linker may leave a plugin out without its import, and its
// QML types would not be found.
Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(DevicePlugin)
Q_IMPORT_QML_PLUGIN(ShellPlugin)
Q_IMPORT_QML_PLUGIN(ContentPlugin)
Q_IMPORT_QML_PLUGIN(ModelScenePlugin)
Q_IMPORT_QML_PLUGIN(SearchPlugin)
Q_IMPORT_QML_PLUGIN(AppPlugin)
Q_IMPORT_QML_PLUGIN(ScenesPlugin)

namespace App {
namespace {

using Shell::SceneName;

/// In the order of `SceneName`.
std::vector<Engine::SceneDescription> SceneList()
{
    return {{QUrl("qrc:/qml/Scenes/InitScene.qml"), std::nullopt},
            {QUrl("qrc:/qml/Scenes/MainMenuScene.qml"), int(SceneName::Init)},
            {QUrl("qrc:/qml/Scenes/ContentScene.qml"), int(SceneName::MainMenu)},
            {QUrl("qrc:/qml/Scenes/ContentArScene.qml"), int(SceneName::MainMenu)}};
}

} // namespace

void Application::Prepare()
{
    QCoreApplication::setApplicationName("car-manual");
    Device::DesktopProcess::Prepare();
    Device::DesktopBrowser::Prepare();
}

// Members are built in the order of their declaration, not of this list, so _screen and _actions
// have to be declared before those whose initialisers dereference them.
Application::Application(const Options& options)
    : _screen(std::make_shared<Device::DesktopScreen>(options.desktop.size)), _stage(*_screen),
      _assets(options.pack, _qml), _input(*_screen, *_actions), _scenes(_qml, _deviceScope, SceneList())
{
    _qml.addImportPath(":/qml");
    RegisterFacilities(options);
}

Application::~Application()
{
    // The screen is shared and may outlive this object, so it must let go of _input first. The
    // scenes are unloaded while the members of this object still exist.
    _screen->removeEventFilter(&_input);
    _scenes.UnloadAll();
}

void Application::Start()
{
    _scenes.LoadNow(int(SceneName::Init));
    // Has to follow LoadNow, since the handler is resolved from the scope of the loaded scene. The
    // screen is the context object, so the connection ends with it.
    QObject::connect(_scenes.ScopeOf(int(SceneName::Init))->Resolve<Shell::SceneHandler>().get(),
                     &Shell::SceneHandler::sceneChanged, _screen.get(), [this] {
                         _screen->ReleaseOldFrames();
                         Device::DesktopProcess::ReturnFreeMemory();
                     });
    _screen->show();
    // Checked on a worker, so the window does not wait for it.
    _loop.StartWorker([this] { Engine::CheckPack(_assets); });
}

void Application::RegisterFacilities(const Options& options)
{
    using namespace Device;
    Engine::Container& scope = *_deviceScope;
    const DesktopOptions& desktop = options.desktop;

    scope.RegisterInstance<Engine::Scenes>(&_scenes);
    scope.RegisterInstance<Engine::Assets>(&_assets);
    scope.RegisterInstance<Engine::InputActions>(_actions);
    scope.RegisterInstance<IScreen>(_screen);
    scope.RegisterInstance<IArEngine>(std::make_shared<DesktopArEngine>(
        desktop.camera, _assets.Url("Targets/sample.webm").toLocalFile(), desktop.cameraLens));
    scope.RegisterInstance<IProcess>(std::make_shared<DesktopProcess>(desktop.dataFolder));
    scope.RegisterInstance<ISettings>(std::make_shared<DesktopSettings>(desktop.dataFolder));
    scope.Register<IBrowser, DesktopBrowser>(Engine::ServiceLifetime::Singleton);
    scope.RegisterInstance<IPermissions>(
        std::make_shared<DesktopPermissions>(desktop.dataFolder, _qml, QUrl("qrc:/qml/Scenes/Desktop/")));
    scope.RegisterInstance<ISpeechService>(std::make_shared<DesktopSpeech>(desktop.speechCommand));
    scope.Register<IAnalytics, DesktopAnalytics>(Engine::ServiceLifetime::Singleton);
    // Transient gives each resolve a player of its own, where the singletons above are shared.
    scope.Register<IPlayback, DesktopPlayback>(Engine::ServiceLifetime::Transient);
}

} // namespace App
