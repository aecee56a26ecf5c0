/*
 * Runs the 2D maps of the dashboard display. Description holders open a content page, and map
 * holders are recorded in the history, loaded asynchronously and placed under the parent given
 * last. While a content page is open the current map is hidden, and it returns through the page's
 * callback. Instances are also listed separately from the current one, because closing a map only
 * hides it and Release must still find it.
 */
#include "ModelScene/Hotspots/UiHotspotManager.h"

#include "Content/Model/ContentKinds.h"
#include "Content/Model/ContentModel.h"
#include "ModelScene/Hotspots/HotspotPages.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/ObjectCreation/ObjectCreators.h"
#include "Shell/Pages/PageHandler.h"

namespace ModelScene {

void UiHotspotManager::Open(const Holder& holder, QObject* parent)
{
    // Stored first, because the shorter form relies on it for placing maps.
    _parent = parent;
    Open(holder);
}

void UiHotspotManager::Open(const Holder& holder)
{
    if (holder->Type() == Content::ContentHolderType::Description)
        OpenDescription(holder);
    else if (holder->Type() == Content::ContentHolderType::UiHotspot)
        OpenMap(holder);
    else
        throw std::out_of_range("The dashboard display cannot show '" + holder->ContentName().toStdString() + "'.");
}

bool UiHotspotManager::BackContent()
{
    if (!_historyController.HasBackContent())
        return false;
    ShowMap(_historyController.BackContent());
    return true;
}

void UiHotspotManager::Reset()
{
    // The instances remain in `_maps`, hidden, until Release.
    _historyController.Reset();
    CloseCurrentLevel();
}

void UiHotspotManager::CloseCurrentLevel()
{
    if (const auto level = std::exchange(_currentLevel, nullptr))
        level->SetActive(false);
}

void UiHotspotManager::OpenCurrentLevel()
{
    if (_currentLevel && !_isContentOpen)
        _currentLevel->SetActive(true);
}

void UiHotspotManager::Release()
{
    // The list is emptied before the loop, so a second call finds nothing to destroy. Objects that
    // have already gone are passed over.
    for (Engine::SceneObject* map : std::exchange(_maps, {})) {
        if (map)
            map->Destroy();
    }
}

void UiHotspotManager::OpenDescription(const Holder& holder)
{
    const auto comeBack = [self = Engine::Ref<UiHotspotManager>(this)] {
        if (!self || self->_pageHandler->IsSwitchingVariant())
            return;
        self->_isContentOpen = false;
        self->OpenCurrentLevel();
    };

    // Set before the page opens; ShowMap reads it after loading and leaves the new map hidden
    // while it holds.
    _isContentOpen = true;
    if (_currentLevel)
        _currentLevel->SetActive(false);
    _pageHandler->Open(ContentPageOf(_cameraHub->Mode()),
                       std::make_shared<Content::HotspotContentModel>(holder, comeBack));
}

void UiHotspotManager::OpenMap(const Holder& holder)
{
    // Empty until the form with a parent has been called, and again once that parent is destroyed,
    // since QPointer clears itself.
    if (!_parent) {
        Engine::Log::Warning("Parent is null");
        return;
    }
    // A holder whose first content is not a map gives an item without content, which is neither
    // recorded nor shown.
    if (const HotspotItem item(holder, _parent); item.Content) {
        _historyController.HandleHistory(item);
        ShowMap(item);
    }
}

Engine::Task<> UiHotspotManager::ShowMap(HotspotItem item)
{
    const auto map = co_await item.Content->Hotspot()->LoadContent();
    Engine::SceneObject& instance = _objectCreator->GetObject(map->source, _parent);
    // The creator may hand out an instance it gave before, so it is listed only once.
    if (std::ranges::count(_maps, &instance, &Engine::Ref<Engine::SceneObject>::get) == 0)
        _maps.emplace_back(&instance);
    if (_isContentOpen)
        instance.SetActive(false);
    // Closing comes before the assignment, because it hides and forgets whatever is current. If
    // the same instance is shown again, it goes off here and on again below.
    CloseCurrentLevel();
    _currentLevel = &instance;
    OpenCurrentLevel();
    emit hotspotMapChanged(item);
}

} // namespace ModelScene
