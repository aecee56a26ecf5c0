#include "App/Scopes.h"

#include "ModelScene/Hotspots/UiHotspotManager.h"
#include "Shell/ObjectCreation/ObjectCreators.h"
#include "Shell/Orientation/SafeAreaController.h"

namespace App {
namespace {

using enum Engine::ServiceLifetime;

void RegisterObjectCreators(Engine::Container& scope)
{
    scope.Register<Shell::ILimitedSceneObjectCreator, Shell::LimitedSizeSceneObjectCreator>(Transient);
    scope.Register<Shell::ISceneObjectCreator, Shell::SceneObjectCreator>(Transient);
}

} // namespace

void InitSceneScope::Configure(Engine::Container& scope)
{
    scope.Register<Shell::SceneHandler>(Singleton);
}

void MainSceneScope::Configure(Engine::Container& scope)
{
    scope.RegisterInstance<Shell::PageHandler>(pageHandler);
    scope.Register<Shell::ObjectFactory>(Singleton);
    RegisterObjectCreators(scope);
    scope.RegisterEntryPoint<Shell::SafeAreaController>();
}

void GameSceneScope::Configure(Engine::Container& scope)
{
    scope.RegisterInstance<Shell::ICameraHub>(cameraHub);
    scope.RegisterInstance<Shell::CameraHub>(cameraHub);
    scope.RegisterInstance<Content::RenderHandler>(renderPlayer);
    scope.RegisterInstance<ModelScene::LevelHotspotManager>(hotspotManager);
    if (timelineController)
        scope.RegisterInstance<Content::TimelineController>(timelineController);
    scope.Register<ModelScene::UiHotspotManager>(Scoped);
    RegisterObjectCreators(scope);
    scope.RegisterEntryPoint<Shell::ObjectFactoryConnector>();
}

} // namespace App
