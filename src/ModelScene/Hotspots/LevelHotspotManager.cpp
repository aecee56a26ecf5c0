/*
 * Opens a hotspot's holder by its type: content and dashboard holders go to a page, map holders
 * are loaded and shown in the scene. Maps pass through the history, then load asynchronously and
 * replace the current level. `_isContentOpen` ties the two paths together: while it is set the
 * level stays hidden, and the callback handed to the page clears it and brings the level back.
 */
#include "ModelScene/Hotspots/LevelHotspotManager.h"

#include "Content/Model/ContentKinds.h"
#include "Content/Model/ContentModel.h"
#include "ModelScene/Hotspots/HotspotPages.h"
#include "ModelScene/Level/LevelController.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/ObjectCreation/ObjectCreators.h"
#include "Shell/Pages/PageHandler.h"

namespace ModelScene {

void LevelHotspotManager::Open(const Holder& holder, QObject* parent, std::function<void()> onClose)
{
    // Opening may be the first use of this object, so the setup is not left to OnCreated alone.
    Initialize();
    _parent = parent ? parent : Owner().Object();

    switch (holder->Type()) {
    case Content::ContentHolderType::Description:
        OpenDescription(holder, std::move(onClose));
        return;
    case Content::ContentHolderType::UiHotspot:
        OpenUiHotspot(holder, std::move(onClose));
        return;
    case Content::ContentHolderType::NormalHotspot:
        OpenMap({holder, parent});
        return;
    }
    Engine::Log::Warning("Hotspot '" + holder->ContentTitle() + "' has no content to display");
}

bool LevelHotspotManager::BackContent()
{
    if (!_historyController.HasBackContent())
        return false;
    // The history already ends with this map, so it is shown without being recorded again.
    ShowMap(_historyController.BackContent());
    return true;
}

void LevelHotspotManager::CloseCurrentLevel()
{
    if (!_currentLevel)
        return;
    // The member is emptied before the object is switched off, so anything that reacts to that
    // finds no current level.
    std::exchange(_currentLevel, nullptr)->SetActive(false);
    emit hotspotClosed();
}

void LevelHotspotManager::OpenCurrentLevel()
{
    // While a page covers the scene the level stays hidden and `hotspotOpened` is held back;
    // closing the page calls this again.
    if (!_currentLevel || _isContentOpen)
        return;
    _currentLevel->SetActive(true);
    emit hotspotOpened();
}

LevelController* LevelHotspotManager::CurrentLevel() const
{
    return _currentLevel;
}

QList<Hotspot*> LevelHotspotManager::CurrentHotspots() const
{
    return _currentLevel ? _currentLevel->Hotspots() : QList<Hotspot*>();
}

void LevelHotspotManager::Initialize()
{
    // The click controller doubles as the mark that setup is done, which makes repeated calls
    // harmless. Release empties it.
    if (_clickController)
        return;
    _clickController.emplace(_cameraHub, inputEvent);
    _objectCreator->Initialize(hotspotCacheLimit);
}

void LevelHotspotManager::Release()
{
    _clickController.reset();
    _objectCreator->Release();
}

void LevelHotspotManager::OpenMap(const HotspotItem& item)
{
    // The holder's first content is not a map, so neither the history nor the current level
    // changes.
    if (!item.Content)
        return;
    _historyController.HandleHistory(item);
    ShowMap(item);
}

void LevelHotspotManager::OpenDescription(const Holder& holder, std::function<void()> onClose)
{
    OpenPage(ContentPageOf(_cameraHub->Mode()), holder, std::move(onClose));
    emit contentOpened();
}

void LevelHotspotManager::OpenUiHotspot(const Holder& holder, std::function<void()> onClose)
{
    // The dashboard display is one page for both modes.
    OpenPage(Shell::PageName::DashboardDisplay, holder, std::move(onClose));
    emit uiHotspotOpened();
}

void LevelHotspotManager::OpenPage(Shell::PageName page, const Holder& holder, std::function<void()> onClose)
{
    // A turn of the device swaps the page's variants without closing the page.
    const auto comeBack = [self = Engine::Ref<LevelHotspotManager>(this), onClose = std::move(onClose)] {
        if (!self || self->_pageHandler->IsSwitchingVariant())
            return;
        // The opener is told before the map returns. For a normal hotspot this deselects its view.
        if (onClose)
            onClose();
        self->_isContentOpen = false;
        self->OpenCurrentLevel();
    };

    // Set before the page opens, so that a map still loading finds it and stays hidden when it
    // arrives.
    _isContentOpen = true;
    if (_currentLevel)
        _currentLevel->SetActive(false);
    _pageHandler->Open(page, std::make_shared<Content::HotspotContentModel>(holder, comeBack));
}

Engine::Task<> LevelHotspotManager::ShowMap(HotspotItem item)
{
    // A map that arrives after the reader has left the page it was asked for on must not take them back there.
    const Engine::Ref<Shell::IPageController> askedOn = _pageHandler->CurrentPage();
    // Execution leaves here until the map is loaded. The state below is therefore read afresh: a
    // page may have opened or the user may have moved on in the meantime.
    const auto map = co_await item.Content->Hotspot()->LoadContent();
    Engine::SceneObject& instance = _objectCreator->GetObject(map->source, _parent);
    auto* level = instance.GetComponent<LevelController>();
    // Checked before any member changes, so on failure the previous level stays current and the
    // unusable instance is hidden.
    if (!level) {
        instance.SetActive(false);
        throw Engine::Error("The map of '" + item.ContentHolder->ContentName() + "' has no LevelController.");
    }

    // A page opened during loading keeps precedence: the new level becomes current but hidden, and
    // appears when that page closes.
    if (_isContentOpen)
        level->SetActive(false);
    else if (askedOn && _pageHandler->CurrentPage() == askedOn)
        _pageHandler->Open(MapPageOf(_cameraHub->Mode()));
    // The old level goes off before the new one comes on. If both are the same instance,
    // OpenCurrentLevel switches it on again, unless a page is open.
    if (_currentLevel)
        _currentLevel->SetActive(false);
    _currentLevel = level;
    _currentMap = item.Content;
    OpenCurrentLevel();
    emit hotspotMapChanged(item.Content.get());
}

} // namespace ModelScene
