/*
 * Fills the container of each scene with what its objects may ask for. Objects that QML placed in
 * the scene are handed over as instances, while the rest are registered as types with a lifetime,
 * often under the interface that others ask for. The main scene holds the services for content,
 * search and pages, and the 3D scene adds its own cameras, rendering and hotspots. The AR scene
 * extends the 3D one.
 */
#include "App/Scopes.h"

#include "Content/Bookmark/BookmarkController.h"
#include "Content/Collection/MultiContentCollectionView.h"
#include "Content/Document/DocumentPresenter.h"
#include "Content/Loading/ContentLoader.h"
#include "ModelScene/Hotspots/UiHotspotManager.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "Search/Chatbot/ChatbotSearcher.h"
#include "Search/Page/SearchHistory.h"
#include "Shell/ObjectCreation/ObjectCreators.h"
#include "Shell/Orientation/SafeAreaController.h"

namespace App {
namespace {

using enum Engine::ServiceLifetime;

// Shared by the main and the 3D scope, so that each has both creators in its own container.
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
    // This pointer comes from a QML property, so QML has to set it before `Configure` runs. The
    // same goes for the other instances below.
    scope.RegisterInstance<Shell::PageHandler>(pageHandler);
    scope.Register<Content::IDocumentPresenter, Content::DocumentPresenter>(Singleton);
    scope.Register<Content::IContentLoader, Content::ContentLoader>(Singleton);
    // It has to be one object: the controller keeps the whole bookmark list in memory and writes
    // all of it at each change, so a second one would overwrite what the first had saved.
    scope.Register<Content::IBookmarkController, Content::BookmarkController>(Singleton);
    scope.Register<Content::NormalContentController>(Transient);
    scope.Register<Content::IContentFocusController, Content::ContentFocusController>(Transient);
    scope.Register<Content::ContentScrollController>(Transient);
    scope.Register<Content::IContentProgressController, Content::ContentProgressController>(Transient);
    scope.RegisterInstance<Search::ChatbotTabController>(chatbotTabController);
    scope.RegisterInstance<Shell::MainMenuTabButtonController>(tabController);
    scope.Register<Shell::CameraPermissionController>(Singleton);
    scope.Register<ModelScene::DynamicUiHolder>(Singleton);
    scope.Register<Shell::ObjectFactory>(Singleton);
    RegisterObjectCreators(scope);
    scope.Register<Search::SearchResultItemController>(Singleton);
    scope.Register<Search::SearchHistory>(Singleton);
    scope.Register<Search::ChatbotSearcher>(Singleton);
    scope.RegisterEntryPoint<Shell::SafeAreaController>();
}

void GameSceneScope::Configure(Engine::Container& scope)
{
    // One object under two types, so that code asking for the interface and code asking for
    // `CameraHub` itself reach the same hub.
    scope.RegisterInstance<Shell::ICameraHub>(cameraHub);
    scope.RegisterInstance<Shell::CameraHub>(cameraHub);
    scope.RegisterInstance<Content::RenderHandler>(renderPlayer);
    scope.RegisterInstance<ModelScene::LevelHotspotManager>(hotspotManager);
    // The only optional instance here: a scene without a timeline simply leaves it unregistered.
    if (timelineController)
        scope.RegisterInstance<Content::TimelineController>(timelineController);
    scope.Register<ModelScene::UiHotspotManager>(Scoped);
    RegisterObjectCreators(scope);
    // `ObjectFactory` is not registered in this scope but in `MainSceneScope`.
    scope.RegisterEntryPoint<Shell::ObjectFactoryConnector, Shell::ObjectFactory, Engine::Container>();
    scope.RegisterEntryPoint<ModelScene::UiHotspotMapCleaner>();
}

void ArGameSceneScope::Configure(Engine::Container& scope)
{
    // The override replaces the base method, so without this call the AR scene would lack
    // everything the 3D scene registers.
    GameSceneScope::Configure(scope);
    scope.RegisterInstance<ModelScene::ModelTargetDetector>(modelTargetDetector);
}

} // namespace App
