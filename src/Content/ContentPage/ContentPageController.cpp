/*
 * Fills a page from one content model: the title bar, the collection of contents and the bookmark
 * are all fed from `_data`. Opening with data stores the model and goes on to the plain opening,
 * which can later run again without new data. Closing undoes the opening and ends with the
 * callback taken from the model.
 */
#include "Content/ContentPage/ContentPageController.h"

#include "Content/Model/ContentModel.h"
#include "Shell/Pages/PageHandler.h"

namespace Content {

void ContentPageView::Show(const IContent& content)
{
    Engine::Required(*this, title, "title").SetText(content.ContentTitle());
    Owner().SetActive(true);
}

void ContentPageView::OnEnabled()
{
    WhileEnabled(backButton, &Shell::BaseButtonUi::clickEvent, [this] { emit back(); });
}

void ContentPageController::Open(const std::shared_ptr<Shell::PageData>& data)
{
    // Page data of another kind leaves both the page and the stored model as they were.
    if (auto model = std::dynamic_pointer_cast<ContentModel>(data)) {
        _data = std::move(model);
        Open();
    }
}

void ContentPageController::Open()
{
    if (!_data)
        return;
    const auto fromHotspot = std::dynamic_pointer_cast<HotspotContentModel>(_data);
    // Assigned on both branches, so a callback from an earlier hotspot model does not outlive the
    // change to another model.
    _onClose = fromHotspot ? fromHotspot->OnClose : nullptr;
    if (!_data->Content())
        return;
    Engine::Required(*this, contentView, "contentView");
    Engine::Required(*this, contentController, "contentController");
    Engine::Required(*this, bookmark, "bookmark");
    PageController::Open();
    // Drops what an earlier opening subscribed, so that opening twice without closing does not
    // make one click go back twice.
    _whileOpen.Clear();
    _whileOpen.Add(contentView, &ContentPageView::back, this, [this] { _pageHandler->Back(); });
    contentView->Show(*_data->Content());
    contentController->Open(*_data);
    bookmark->InitializeBookmarkSystem(*_data->Content());
}

void ContentPageController::Close()
{
    // An open that found a part missing has said so.
    if (contentController)
        contentController->Close();
    _whileOpen.Clear();
    if (contentView)
        contentView->Close();
    PageController::Close();
    if (_onClose)
        _onClose();
}

} // namespace Content
