/*
 * Runs the dashboard page around a `UiHotspotManager`. Opening takes a content holder from the
 * page data, listens for map changes and has the manager open that holder; each change then
 * refreshes the title, the bookmark and the content scene. Back is offered to the manager first
 * and goes to the page handler if the manager declines or is absent. While the handler switches
 * the variant of the open page, opening and closing do nothing, so that map and listeners outlast
 * the turn.
 */
#include "ModelScene/Dashboard/DashboardDisplayPage.h"

#include "Content/Model/ContentKinds.h"
#include "Content/Model/ContentModel.h"
#include "Engine/Log.h"
#include "ModelScene/Hotspots/UiHotspotManager.h"
#include "Shell/Pages/PageHandler.h"

namespace ModelScene {

void DashboardDisplayPageUi::OnEnabled()
{
    WhileEnabled(backButton, &Shell::BaseButtonUi::clickEvent, [this] { emit backEvent(); });
}

void DashboardDisplayPageController::Open(const std::shared_ptr<Shell::PageData>& data)
{
    if (IsTurning())
        return;
    const auto* model = dynamic_cast<const Content::IContentModel*>(data.get());
    auto holder = model ? std::dynamic_pointer_cast<Content::IContentHolder>(model->Content()) : nullptr;
    // Data without a holder is ignored, and the holder and callback of an earlier opening are
    // kept.
    if (!holder)
        return;
    const auto* fromHotspot = dynamic_cast<const Content::HotspotContentModel*>(model);
    // Data that comes from no hotspot clears the callback, or closing this page would run the one
    // of an earlier opening.
    _onClose = fromHotspot ? fromHotspot->OnClose : nullptr;
    _contentHolder = std::move(holder);
    Open();
}

void DashboardDisplayPageController::Open()
{
    if (IsTurning())
        return;
    if (!_contentHolder) {
        Engine::Log::Warning("Has no data to display");
        return;
    }
    Engine::Required(*this, view, "view");
    Engine::Required(*this, contentController, "contentController");
    Engine::Required(*this, bookmark, "bookmark");
    PageController::Open();
    // Stays off until a map item turns out to have content.
    contentController->Owner().SetActive(false);
    // If the page is opened again without a close in between, the old listeners would otherwise
    // answer along with the new ones.
    _whileOpen.Clear();
    // First, so that the page can be left even when no content scene could be loaded.
    _whileOpen.Add(view, &DashboardDisplayPageUi::backEvent, this, &DashboardDisplayPageController::Back);

    const auto maps = _objectFactory->Resolve<UiHotspotManager>();
    // Connected before the map is opened, so that a change announced during `Open` already reaches
    // the page.
    _whileOpen.Add(maps, &UiHotspotManager::hotspotMapChanged, this, &DashboardDisplayPageController::OnHotspotChanged);
    maps->Open(_contentHolder, hotspotPageParent);
}

void DashboardDisplayPageController::Close()
{
    if (IsTurning())
        return;
    // Goes before the reset, so that a map change announced by it no longer reaches the closing
    // page.
    _whileOpen.Clear();
    // An open that found a part missing has said so.
    if (contentController)
        contentController->Close();
    if (const auto maps = _objectFactory->TryResolve<UiHotspotManager>())
        maps->Reset();
    PageController::Close();
    if (_onClose)
        _onClose();
}

bool DashboardDisplayPageController::IsTurning() const
{
    // Applies to an open page only; a closed one can still be opened during a switch.
    return IsOpen() && _pageHandler->IsSwitchingVariant();
}

void DashboardDisplayPageController::Back()
{
    const auto maps = _objectFactory->TryResolve<UiHotspotManager>();
    if (!maps || !maps->BackContent())
        _pageHandler->Back();
}

void DashboardDisplayPageController::OnHotspotChanged(const HotspotItem& item)
{
    view->SetData(*item.Content);
    contentController->Owner().SetActive(item.Content->HasContent());
    bookmark->InitializeBookmarkSystem(*item.ContentHolder);
    // The earlier item's content is closed even if the new item has none to replace it.
    contentController->Close();
    if (item.Content->HasContent())
        contentController->Open(Content::ContentModel(item.Content->ContentReference().Content(), 0));
}

} // namespace ModelScene
