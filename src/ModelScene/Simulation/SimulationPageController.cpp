/*
 * Runs the simulation page and its tabs around one shared hotspot manager, which holds the current
 * map. A request for a map goes to the manager, and its change signal comes back to both
 * controllers: the page sets the navigation bar and what the back button does, and a tab switches
 * itself on. Two flags carry the page's state: one makes the next opening start afresh, the other
 * tells whether going back leaves the page.
 */
#include "ModelScene/Simulation/SimulationPageController.h"

#include "Content/Model/ContentHolder.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "Shell/Pages/PageHandler.h"

namespace ModelScene {
namespace {

// Compares addresses, not contents. No map and an empty holder both give false.
bool IsMapOf(const LevelHotspotManager::Holder& holder, const Content::IContentData* map)
{
    return map && holder && holder->GetFirstContent().get() == map;
}

} // namespace

void SimulationPageController::Open()
{
    // A newly loaded scene shows no map yet, even if the page was last left some other way than through `Back`.
    if (!_hotspotManager.Cached())
        _shouldInitialize = true;

    Engine::Required(*this, view, "view");
    Engine::Required(*this, dynamicUIManager, "dynamicUIManager");
    PageController::Open();
    // The flag is cleared as it is read, so a return from the search page, which does not set it,
    // keeps the map that was open while the scene stays cached.
    if (std::exchange(_shouldInitialize, false)) {
        view->Initialize();
        OpenOutContentMap();
        dynamicUIManager->Initialize(layoutConfig);
    }
}

void SimulationPageController::Close()
{
    PageController::Close();
    if (_shouldBackToMainMenu && _shouldInitialize && dynamicUIManager)
        dynamicUIManager->Dispose();
}

void SimulationPageController::OnCreated()
{
    _outMap = _assets->Find<Content::ContentHolderAsset>(outContentMap);
    _inMap = _assets->Find<Content::ContentHolderAsset>(inContentMap);
    _engineMap = _assets->Find<Content::ContentHolderAsset>(engineContentMap);
}

void SimulationPageController::OnEnabled()
{
    WhileEnabled(view, &SimulationPageUi::backEvent, &SimulationPageController::Back);
    WhileEnabled(view, &SimulationPageUi::searchEvent, &SimulationPageController::OpenSearch);
    WhileEnabled(view, &SimulationPageUi::outContentMapEvent, &SimulationPageController::OpenOutContentMap);
    WhileEnabled(view, &SimulationPageUi::inContentMapEvent, &SimulationPageController::OpenInContentMap);
    WhileEnabled(view, &SimulationPageUi::engineContentMapEvent, &SimulationPageController::OpenEngineContentMap);

    // The map may have changed while the page was closed. Without a scene the back button must still work.
    const LevelHotspotManager* manager = _hotspotManager.Find();
    WhileEnabled(manager, &LevelHotspotManager::hotspotMapChanged, &SimulationPageController::OnMapChanged);
    OnMapChanged(manager ? manager->CurrentMap() : nullptr);
}

void SimulationPageController::Back()
{
    // On the outer map, or with no map, the manager is not asked at all. Elsewhere it tries to
    // step back first, and the page is left only when that returns false.
    if (_shouldBackToMainMenu || !_hotspotManager->BackContent()) {
        _pageHandler->Back();
        _shouldInitialize = true;
    }
}

void SimulationPageController::OpenSearch()
{
    _pageHandler->Open(Shell::PageName::SimulationSearch);
}

void SimulationPageController::OpenContentMap(const LevelHotspotManager::Holder& holder)
{
    // An empty holder leaves the current map open.
    if (holder)
        _hotspotManager->Open(holder, {});
}

void SimulationPageController::OnMapChanged(const Content::IHotspotContent* map)
{
    // On the inner map this flag is false and `isOnRootPage` true: the tabs show, yet going back
    // asks the manager first. On a nested map both are false; on the outer map, or with none, both
    // are true.
    _shouldBackToMainMenu = !map || IsMapOf(_outMap, map);
    const bool isOnRootPage = _shouldBackToMainMenu || IsMapOf(_inMap, map) || IsMapOf(_engineMap, map);
    Engine::Required(*this, view, "view").SetNavbar(map ? map->ContentTitle() : QString(), isOnRootPage);
}

void SimulationViewController::ChangeView(bool isActive)
{
    if (isActive && _map)
        Engine::Guarded([this] { _hotspotManager->Open(_map, {}); });
}

void SimulationViewController::OnCreated()
{
    _map = _assets->Find<Content::ContentHolderAsset>(contentMap);
}

void SimulationViewController::OnEnabled()
{
    if (const LevelHotspotManager* manager = _hotspotManager.Find()) {
        WhileEnabled(manager, &LevelHotspotManager::hotspotMapChanged, &SimulationViewController::OnMapChanged);
        OnMapChanged(manager->CurrentMap());
    }
}

void SimulationViewController::OnMapChanged(const Content::IHotspotContent* map)
{
    // This only switches the button on. Another tab's map or a nested one leaves it as it is.
    if (IsMapOf(_map, map))
        Engine::Required(*this, button, "button").SetState(true, true);
}

} // namespace ModelScene
